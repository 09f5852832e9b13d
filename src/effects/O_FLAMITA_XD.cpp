/*
 * Follows the runner's x, turns with the flight and takes its tint from the effect palette. The
 * tint is set at creation and again at every end step, so a colour changed during a step is picked
 * up before that step is over.
 */
#include "effects/O_FLAMITA_XD.h"

#include "effects/effect_palette.h"
#include "effects/runner.h"

namespace game {

namespace {
constexpr double kFirstFramesPerStep = 0.5;
constexpr double kFramesPerStep = 1;
}  // namespace

void O_FLAMITA_XD::describe(eng::TypeBuilder<O_FLAMITA_XD>& t) {
    t.name("O_FLAMITA_XD").sprite("S_FLAMITA_XD").depth(-1);
}

// State 1 is a diagonal whose sign follows gravity; state 2 is level under either gravity. The
// results -225 and 225 point the same way as 135 and -135.
std::optional<double> flameAngle(const GameState& s) {
    const bool right = s.dimension == 0, left = s.dimension == 1;
    const bool rising = s.modo[0] == 1, straight = s.modo[0] == 2;
    const bool down = s.gravedad == 1, up = s.gravedad == -1;
    if (right && rising && down) return 45;
    if (right && rising && up) return -45;
    if (right && straight) return 0;
    if (left && rising && down) return -225;
    if (left && rising && up) return 225;
    if (left && straight) return 180;
    return std::nullopt;
}

void O_FLAMITA_XD::onCreate() {
    animSpeed = kFirstFramesPerStep;
    tint();
}

void O_FLAMITA_XD::onStep() {
    eng::World& w = world();
    const GameState& s = gs(w);
    if (const eng::Instance* r = runner(w)) x = r->x;
    animSpeed = kFramesPerStep;
    if (s.modo[0] == 0) {
        w.destroy(*this);
        return;
    }
    // Without an entry, such as state 1 with gravity 0, the flame keeps its last angle.
    if (auto a = flameAngle(s)) angle = *a;
}

void O_FLAMITA_XD::onEndStep() { tint(); }

void O_FLAMITA_XD::tint() {
    if (auto c = effectPaletteColour(gs(*this).color[1])) {
        blend = *c;
        alpha = 1;
    }
}

}  // namespace game
