// Layer 2 of the ball's icon, in colour 2. It makes layer 3 and takes every
// layer 3 with it when it goes.
#pragma once

#include "icons/O_BALL_FAKE_03.h"

namespace game {

class O_BALL_FAKE_02 : public BallLayer<O_BALL_FAKE_02> {
public:
    static void describe(eng::TypeBuilder<O_BALL_FAKE_02>& t) { t.name("O_BALL_FAKE_02").sprite(kSheet).depth(-101); }
    void onCreate() override {
        BallLayer::onCreate();
        world().create<O_BALL_FAKE_03>(x, y);
    }
    void onDestroy() override { world().destroyAll<O_BALL_FAKE_03>(); }

    static constexpr const char* kSheet = "S_BALL_SECUNDARIO";
    static constexpr LayerTint kTint = LayerTint::Colour2;
};

}  // namespace game
