/*
 * Runs an orb on three timers. Throb and Sparks restart themselves, so never starting them in low
 * detail keeps both off for good, while Rearm still works.
 */
#include "effects/O_ORBE_01.h"

#include "effects/O_PARTICULA_ACTS.h"

namespace game {

namespace {
constexpr double kThrobMin = 1;
constexpr double kThrobMax = 1.25;
constexpr int kSparksPerStep = 2;
}  // namespace

void O_ORBE_01::onCreate() {
    act = 0;
    if (gs(*this).pobre == 1) return;
    alarm[Throb] = kThrobSteps;
    alarm[Sparks] = 1;
}

void O_ORBE_01::onAlarm(int n) {
    eng::World& w = world();
    switch (n) {
        case Rearm:
            act = 0;
            break;
        case Throb:
            // Scales between 1 and 1.25, the same on both axes: a draw of 0.1 gives 1.1.
            xscale = yscale = kThrobMin + w.random(kThrobMax - kThrobMin);
            alarm[Throb] = kThrobSteps;
            break;
        case Sparks:
            for (int i = 0; i < kSparksPerStep; ++i) w.create<O_PARTICULA_ACTS>(x, y);
            alarm[Sparks] = 1;
            break;
        default:
            break;
    }
}

}  // namespace game
