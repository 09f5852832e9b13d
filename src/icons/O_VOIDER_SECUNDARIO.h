// Layer 2 of the voider's icon, in colour 2.
#pragma once

#include "icons/voider_layers.h"

namespace game {

class O_VOIDER_SECUNDARIO : public VoiderLayer<O_VOIDER_SECUNDARIO> {
public:
    static void describe(eng::TypeBuilder<O_VOIDER_SECUNDARIO>& t) {
        t.name("O_VOIDER_SECUNDARIO").sprite("S_VOIDER_SECUNDARIO_01").depth(-101);
    }

    static constexpr const char* kPrefix = "S_VOIDER_SECUNDARIO_";
    static constexpr LayerTint kTint = LayerTint::Colour2;
};

}  // namespace game
