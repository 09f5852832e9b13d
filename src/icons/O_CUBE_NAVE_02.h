// Layer 3 of the ship's cube rider: the cube's untinted details; it goes
// with rider layer 1.
#pragma once

#include "icons/ship_layers.h"

namespace game {

class O_CUBE_NAVE_02 : public ShipRiderLayer<O_CUBE_NAVE_02> {
public:
    static void describe(eng::TypeBuilder<O_CUBE_NAVE_02>& t) { t.name("O_CUBE_NAVE_02").sprite(kSheet).depth(-105); }

    static constexpr const char* kSheet = "S_ICONOS_CUBO_3";
    static constexpr LayerTint kTint = LayerTint::None;
};

}  // namespace game
