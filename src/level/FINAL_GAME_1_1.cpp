#include "level/FINAL_GAME_1_1.h"

#include "level/P_BALL_NORMAL.h"

namespace game {

void FINAL_GAME_1_1::describe(eng::TypeBuilder<FINAL_GAME_1_1>& t) {
    t.name("FINAL_GAME_1_1").sprite("S_FINAL_GAME_1_1").depth(12);
    t.collision(&FINAL_GAME_1_1::onCube);
}

void FINAL_GAME_1_1::onCreate() {
    frame = 0;
    animSpeed = 0;
}

void FINAL_GAME_1_1::onCube(P_BALL_NORMAL&) { world().gotoRoom("MENU_COMIIS_SOON"); }

}  // namespace game
