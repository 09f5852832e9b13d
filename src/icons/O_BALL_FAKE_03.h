// Layer 3 of the ball's icon: the untinted details; it goes with layer 2.
#pragma once

#include "icons/ball_layers.h"

namespace game {

class O_BALL_FAKE_03 : public BallLayer<O_BALL_FAKE_03> {
public:
    static void describe(eng::TypeBuilder<O_BALL_FAKE_03>& t) { t.name("O_BALL_FAKE_03").sprite(kSheet).depth(-102); }

    static constexpr const char* kSheet = "S_BALL_TERCERA";
    static constexpr LayerTint kTint = LayerTint::None;
};

}  // namespace game
