// Layer 2 of the UFO's cube rider, in colour 2. It makes rider layer 3 and
// takes its own rider layer 3 with it when it goes.
#pragma once

#include "icons/O_CUBE_UFO_02.h"

namespace game {

class O_CUBE_UFO_XD : public UfoRiderLayer<O_CUBE_UFO_XD> {
public:
    static void describe(eng::TypeBuilder<O_CUBE_UFO_XD>& t) { t.name("O_CUBE_UFO_XD").sprite(kSheet).depth(-104); }
    void onCreate() override {
        UfoRiderLayer::onCreate();
        world().create<O_CUBE_UFO_02>(x, y);
    }
    void onDestroy() override { destroyMadeBy<O_CUBE_UFO_02>(world(), madeBy); }

    static constexpr const char* kSheet = "S_ICONOS_CUBO_2";
    static constexpr LayerTint kTint = LayerTint::Colour2;
};

}  // namespace game
