// Layer 1 of the swing's icon, in colour 1.
#pragma once

#include "icons/swing_layers.h"

namespace game {

class O_SWING_PRIMARIO : public SwingLayer<O_SWING_PRIMARIO> {
public:
    static void describe(eng::TypeBuilder<O_SWING_PRIMARIO>& t) {
        t.name("O_SWING_PRIMARIO").sprite(kSheet).depth(-100);
    }

    static constexpr const char* kSheet = "S_SWING_PRIMARIO_01";
    static constexpr LayerTint kTint = LayerTint::Colour1;
};

}  // namespace game
