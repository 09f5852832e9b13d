/*
 * Sets the strip's stretch at creation and, in low detail, a timer that removes it.
 */
#include "effects/T_BLANCO.h"

namespace game {

namespace {
constexpr double kLevelStretch = 25;
constexpr double kVerticalStretch = 3;
}  // namespace

void T_BLANCO::onCreate() {
    const GameState& s = gs(*this);
    // Comes before the choice of stretch, because other play styles return early and still need
    // the timer.
    if (s.pobre == 1) alarm[kLowDetailTimer] = kLowDetailSteps;
    double stretch = 0;
    if (s.juego == 1)
        stretch = kLevelStretch;
    else if (s.juego == 2)
        stretch = kVerticalStretch;
    else
        return;
    xscale = 1;
    yscale = stretch;
    angle = 0;
}

void T_BLANCO::onAlarm(int n) {
    if (n == kLowDetailTimer) world().destroy(*this);
}

}  // namespace game
