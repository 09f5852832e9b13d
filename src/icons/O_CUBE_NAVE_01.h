// Layer 1 of the ship's cube rider, in colour 1. It owns rider layer 3:
// makes it at its creation and takes every one with it when it goes.
#pragma once

#include "icons/O_CUBE_NAVE_02.h"

namespace game {

class O_CUBE_NAVE_01 : public ShipRiderLayer<O_CUBE_NAVE_01> {
public:
    static void describe(eng::TypeBuilder<O_CUBE_NAVE_01>& t) { t.name("O_CUBE_NAVE_01").sprite(kSheet).depth(-103); }
    void onCreate() override {
        ShipRiderLayer::onCreate();
        world().create<O_CUBE_NAVE_02>(x, y);
    }
    void onDestroy() override { world().destroyAll<O_CUBE_NAVE_02>(); }

    static constexpr const char* kSheet = "S_ICONOS_CUBO";
    static constexpr LayerTint kTint = LayerTint::Colour1;
};

}  // namespace game
