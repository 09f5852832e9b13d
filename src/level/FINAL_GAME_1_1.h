// The end-of-game trigger: the cube that touches it goes straight to the
// coming-soon room, with no advert, no mark and no transition.
#pragma once

#include "core/game_object.h"

namespace game {

class O_PLAYER_CONTROL;

class FINAL_GAME_1_1 : public GameObject<FINAL_GAME_1_1> {
public:
    static void describe(eng::TypeBuilder<FINAL_GAME_1_1>& t);
    void onCreate() override;
    // Only the cube finishes; the other modes pass through.
    void onPlayer(O_PLAYER_CONTROL& player);
};

}  // namespace game
