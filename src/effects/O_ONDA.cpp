/*
 * Grows the ring a little each step and destroys it once it is at full size; touching an orb
 * recolours it.
 */
#include "effects/O_ONDA.h"

#include "effects/O_ORBE_01.h"
#include "effects/orb_colours.h"

namespace game {

namespace {
constexpr double kStartScale = 0.1;
constexpr double kGrowth = 0.05;
constexpr double kFullScale = 1;
constexpr double kFramesPerStep = 2;
}  // namespace

void O_ONDA::describe(eng::TypeBuilder<O_ONDA>& t) {
    t.name("O_ONDA").sprite("S_ONDA").depth(-6);
    t.collision(&O_ONDA::onOrb);
}

void O_ONDA::onCreate() {
    if (gs(*this).pobre == 1) {
        world().destroy(*this);
        return;
    }
    animSpeed = kFramesPerStep;
    xscale = yscale = kStartScale;
    angle = 0;
}

// Without the tolerance, a sum just under 1 would grow once more, to about 1.05, and the ring
// would last a step longer.
void O_ONDA::onStep() {
    // Eighteen growths of 0.05 from 0.1 land on 1 only within rounding.
    if (xscale < kFullScale && !eng::realEquals(xscale, kFullScale)) {
        xscale += kGrowth;
        yscale += kGrowth;
    } else {
        world().destroy(*this);
    }
}

void O_ONDA::onOrb(O_ORBE_01& orb) {
    // The parameter is the base type, so the orb's actual type number selects the colours; an
    // unlisted type leaves the blend alone.
    if (auto c = orbColours(eng::TypeRegistry::global().info(orb.type()).number)) blend = c->ring;
}

}  // namespace game
