/*
 * Stretches its sprite 20 times wide and 10 times high and destroys itself when the animation
 * ends; low detail destroys it at creation, before any stretching.
 */
#include "effects/O_RESPLANDOR_XD.h"

namespace game {

namespace {
constexpr double kWide = 20;
constexpr double kHigh = 10;
}  // namespace

void O_RESPLANDOR_XD::describe(eng::TypeBuilder<O_RESPLANDOR_XD>& t) {
    t.name("O_RESPLANDOR_XD").sprite("S_RESPLANDOR_XD").depth(-20);
}

void O_RESPLANDOR_XD::onCreate() {
    if (gs(*this).pobre == 1) {
        world().destroy(*this);
        return;
    }
    xscale = kWide;
    yscale = kHigh;
    angle = 0;
}

void O_RESPLANDOR_XD::onAnimationEnd() { world().destroy(*this); }

}  // namespace game
