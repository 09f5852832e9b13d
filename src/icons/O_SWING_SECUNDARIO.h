// Layer 2 of the swing's icon, in colour 2.
#pragma once

#include "icons/swing_layers.h"

namespace game {

class O_SWING_SECUNDARIO : public SwingLayer<O_SWING_SECUNDARIO> {
public:
    static void describe(eng::TypeBuilder<O_SWING_SECUNDARIO>& t) {
        t.name("O_SWING_SECUNDARIO").sprite(kSheet).depth(-101);
    }

    static constexpr const char* kSheet = "S_SWING_SECUNDARIO";
    static constexpr LayerTint kTint = LayerTint::Colour2;
};

}  // namespace game
