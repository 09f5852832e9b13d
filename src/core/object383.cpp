#include "core/object383.h"

#include "core/rooms.h"

namespace game {

void object383::describe(eng::TypeBuilder<object383>& b) { b.name("object383").sprite("S_OBJECT383"); }

void object383::onCreate() {
    alpha = 0;
    alarm[0] = kShowSteps;
}

void object383::onStep() {
    // Turns at the ends, compared with the game's tolerance, so the sum of
    // a hundred steps of 0.01 still counts as fully opaque.
    if (eng::realEquals(alpha, 0)) rising = true;
    if (eng::realEquals(alpha, 1)) rising = false;
    if (rising && alpha < 1 && !eng::realEquals(alpha, 1)) alpha += kFadePerStep;
    if (!rising && alpha > 0 && !eng::realEquals(alpha, 0)) alpha -= kFadePerStep;
}

void object383::onAlarm(int n) {
    if (n == 0) world().gotoRoom(kMainMenu);
}

}  // namespace game
