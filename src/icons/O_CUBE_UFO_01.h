// Layer 1 of the UFO's cube rider, in colour 1.
#pragma once

#include "icons/ufo_layers.h"

namespace game {

class O_CUBE_UFO_01 : public UfoRiderLayer<O_CUBE_UFO_01> {
public:
    static void describe(eng::TypeBuilder<O_CUBE_UFO_01>& t) { t.name("O_CUBE_UFO_01").sprite(kSheet).depth(-103); }

    static constexpr const char* kSheet = "S_ICONOS_CUBO";
    static constexpr LayerTint kTint = LayerTint::Colour1;
};

}  // namespace game
