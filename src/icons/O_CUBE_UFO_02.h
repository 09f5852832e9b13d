// Layer 3 of the UFO's cube rider: the cube's untinted details; it goes with rider layer 2.
#pragma once

#include "icons/ufo_layers.h"

namespace game {

class O_CUBE_UFO_02 : public UfoRiderLayer<O_CUBE_UFO_02> {
public:
    static void describe(eng::TypeBuilder<O_CUBE_UFO_02>& t) { t.name("O_CUBE_UFO_02").sprite(kSheet).depth(-105); }

    static constexpr const char* kSheet = "S_ICONOS_CUBO_3";
    static constexpr LayerTint kTint = LayerTint::None;
};

}  // namespace game
