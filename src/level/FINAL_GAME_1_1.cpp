/*
 * A still trigger that changes room when an O_PLAYER_CONTROL that is a P_BALL_NORMAL collides with
 * it.
 */
#include "level/FINAL_GAME_1_1.h"

#include "core/named_types.h"
#include "level/O_PLAYER_CONTROL.h"

namespace game {

void FINAL_GAME_1_1::describe(eng::TypeBuilder<FINAL_GAME_1_1>& t) {
    t.name("FINAL_GAME_1_1").sprite("S_FINAL_GAME_1_1").depth(12);
    t.collision(&FINAL_GAME_1_1::onPlayer);
}

void FINAL_GAME_1_1::onCreate() {
    frame = 0;
    // Speed 0 holds the sprite on frame 0.
    animSpeed = 0;
}

void FINAL_GAME_1_1::onPlayer(O_PLAYER_CONTROL& player) {
    if (player.isA(typeNamed("P_BALL_NORMAL"))) world().gotoRoom("MENU_COMIIS_SOON");
}

}  // namespace game
