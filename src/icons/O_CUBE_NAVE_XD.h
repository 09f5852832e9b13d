// Layer 2 of the ship's cube rider, in colour 2. It is made at scale 0 with a
// size no transform matches, so it shows only from its first step on.
#pragma once

#include "icons/ship_layers.h"

namespace game {

class O_CUBE_NAVE_XD : public ShipRiderLayer<O_CUBE_NAVE_XD> {
public:
    static void describe(eng::TypeBuilder<O_CUBE_NAVE_XD>& t) { t.name("O_CUBE_NAVE_XD").sprite(kSheet).depth(-104); }
    void onCreate() override {
        xscale = yscale = 0;
        animSpeed = 0;
        angle = gs(*this).xang.real();
        size.tamano = 0;
    }

    static constexpr const char* kSheet = "S_ICONOS_CUBO_2";
    static constexpr LayerTint kTint = LayerTint::Colour2;
};

}  // namespace game
