/*
 * Makes squares that drift, keep their player colour up to date and end by timer. One random scale
 * sets size, speed and lifetime together, so bigger squares move faster and last longer.
 * leaveTrail feeds in new ones up to a cap per colour.
 */
#include "effects/TrailSquare.h"

#include <array>
#include <cmath>

#include "effects/o_cuadrado_blanco_2.h"
#include "effects/o_cuadrado_blanco_xddd.h"
#include "effects/palettes.h"

namespace game {

namespace {
constexpr std::array<double, 4> kScales{0.8, 0.6, 0.4, 0.2};
constexpr double kSpeedPerScale = 12;
constexpr double kLifePerScale = 40;
constexpr std::array<double, 3> kHeightOffsets{0, -10, 10};
}  // namespace

void TrailSquare::describe(eng::TypeBuilder<TrailSquare>& t) { t.name("TrailSquare"); }

void TrailSquare::onCreate() {
    GameState& s = gs(*this);
    if (s.pobre == 1) {
        world().destroy(*this);
        return;
    }
    // Reads colour, so a derived type must have set it by now for the first tint to be its own.
    tint();
    const double scale = kScales[static_cast<std::size_t>(world().irandom(3))];
    xscale = yscale = scale;
    // Scale 0.8 lives 32 steps at 9.6 px a step, scale 0.2 lives 8 steps at 2.4. Rounding keeps a
    // product just under a whole number from losing a step.
    alarm[0] = static_cast<int>(std::lround(scale * kLifePerScale));
    // Set once: a later change of run direction turns only newer squares.
    if (s.dimension == 0)
        setHspeed(-kSpeedPerScale * scale);
    else if (s.dimension == 1)
        setHspeed(kSpeedPerScale * scale);
    setVspeed(0);
}

void TrailSquare::onStep() { tint(); }

void TrailSquare::onAlarm(int n) {
    if (n == 0) world().destroy(*this);
}

void TrailSquare::tint() {
    if (auto c = iconPaletteColour(gs(*this).color[static_cast<int>(colour)])) {
        blend = *c;
        alpha = 1;
    }
}

void leaveTrail(eng::Instance& mode, int capColour1, int capColour2) {
    eng::World& w = mode.world();
    // Draws its random number only when called, so a colour at its cap uses none up.
    auto at = [&] { return mode.y + kHeightOffsets[static_cast<std::size_t>(w.irandom(2))]; };
    if (w.count<o_cuadrado_blanco_2>() < capColour2) w.create<o_cuadrado_blanco_2>(mode.x, at());
    if (w.count<o_cuadrado_blanco_xddd>() < capColour1) w.create<o_cuadrado_blanco_xddd>(mode.x, at());
}

}  // namespace game
