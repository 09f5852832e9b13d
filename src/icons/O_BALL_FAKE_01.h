// Layer 1 of the ball's icon, in colour 1.
#pragma once

#include "icons/ball_layers.h"

namespace game {

class O_BALL_FAKE_01 : public BallLayer<O_BALL_FAKE_01> {
public:
    static void describe(eng::TypeBuilder<O_BALL_FAKE_01>& t) { t.name("O_BALL_FAKE_01").sprite(kSheet).depth(-100); }

    static constexpr const char* kSheet = "S_BALL_NORMAL";
    static constexpr LayerTint kTint = LayerTint::Colour1;
};

}  // namespace game
