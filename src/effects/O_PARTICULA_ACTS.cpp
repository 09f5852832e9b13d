/*
 * Fades, shrinks and spins a spark until it is nearly transparent, with its colour coming from the
 * orb it touches.
 */
#include "effects/O_PARTICULA_ACTS.h"

#include "effects/O_ORBE_01.h"
#include "effects/orb_colours.h"

namespace game {

namespace {
constexpr double kMinScale = 0.33;
constexpr double kMaxScale = 1;
constexpr double kFade = 0.03;
constexpr double kGoneBelow = 0.05;
constexpr double kShrink = 0.04;
constexpr double kSpin = 8;
}  // namespace

void O_PARTICULA_ACTS::describe(eng::TypeBuilder<O_PARTICULA_ACTS>& t) {
    t.name("O_PARTICULA_ACTS").sprite("S_PARTICULA_ACTS").depth(-5);
    t.collision(&O_PARTICULA_ACTS::onOrb);
}

void O_PARTICULA_ACTS::onCreate() {
    eng::World& w = world();
    xscale = yscale = kMinScale + w.random(kMaxScale - kMinScale);
    angle = w.random(360);
}

void O_PARTICULA_ACTS::onStep() {
    // From alpha 1, step 31 leaves 0.07 and step 32 leaves 0.04, which is below the limit.
    alpha -= kFade;
    if (alpha < kGoneBelow) {
        world().destroy(*this);
        return;
    }
    // A spark that starts at 0.33 is at 0.01 after eight steps and -0.03 after nine.
    xscale -= kShrink;
    yscale = xscale;
    angle += kSpin;
}

void O_PARTICULA_ACTS::onOrb(O_ORBE_01& orb) {
    if (auto c = orbColours(eng::TypeRegistry::global().info(orb.type()).number)) blend = c->spark;
}

}  // namespace game
