// Layer 3 of the UFO's icon: the untinted details; it goes with layer 2.
#pragma once

#include "icons/ufo_layers.h"

namespace game {

class O_UFO_TERCERO : public UfoLayer<O_UFO_TERCERO> {
public:
    static void describe(eng::TypeBuilder<O_UFO_TERCERO>& t) { t.name("O_UFO_TERCERO").sprite(kSheet).depth(-102); }

    static constexpr const char* kSheet = "S_UFO_TERCERO";
    static constexpr LayerTint kTint = LayerTint::None;
};

}  // namespace game
