// Layer 3 of the voider's icon: the untinted details.
#pragma once

#include "icons/voider_layers.h"

namespace game {

class O_VOIDER_TERCERO : public VoiderLayer<O_VOIDER_TERCERO> {
public:
    static void describe(eng::TypeBuilder<O_VOIDER_TERCERO>& t) {
        t.name("O_VOIDER_TERCERO").sprite("S_VOIDER_TERCERO_01").depth(-102);
    }

    static constexpr const char* kPrefix = "S_VOIDER_TERCERO_";
    static constexpr LayerTint kTint = LayerTint::None;
};

}  // namespace game
