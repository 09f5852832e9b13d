// The end-of-game trigger: the cube that touches it goes straight to the
// coming-soon room, with no advert, no mark and no transition.
#pragma once

#include "core/game_object.h"

namespace game {

class P_BALL_NORMAL;

class FINAL_GAME_1_1 : public GameObject<FINAL_GAME_1_1> {
public:
    static void describe(eng::TypeBuilder<FINAL_GAME_1_1>& t);
    void onCreate() override;
    void onCube(P_BALL_NORMAL& cube);
};

}  // namespace game
