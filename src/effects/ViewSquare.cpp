/*
 * Stocks the view with drifting squares, at most one new square of each type per spawnViewSquares
 * call. The squares' shared parent picks heading, tint, size and lifetime at creation, then turns
 * them each step until alarm 0 destroys them.
 */
#include "effects/ViewSquare.h"

#include <array>
#include <cmath>

#include "effects/palettes.h"
#include "effects/particula_view_xdd.h"
#include "effects/particula_view_xdd2.h"

namespace game {

namespace {
constexpr std::array<double, 4> kScales{1.5, 0.9, 0.8, 0.7};
constexpr double kDriftSpeed = 0.3;
constexpr double kTurnPerStep = -4.5;
constexpr double kLifePerScale = 40;
constexpr int kDirections = 8;

template <class T>
void topUp(eng::World& w) {
    if (w.count<T>() >= kViewSquareCap) return;
    const eng::View& v = w.view();
    const double x = v.x + w.random(v.w);
    const double y = v.y + w.random(v.h);
    w.create<T>(x, y);
}
}  // namespace

void ViewSquare::describe(eng::TypeBuilder<ViewSquare>& t) { t.name("ViewSquare"); }

void ViewSquare::onCreate() {
    GameState& s = gs(*this);
    if (s.pobre == 1) {
        // Returning here leaves the square with no motion or alarm set.
        world().destroy(*this);
        return;
    }
    setMotion(world().irandom(kDirections - 1) * (360.0 / kDirections), kDriftSpeed);
    // The only tint: a square keeps the colour that stood at its creation.
    if (auto c = iconPaletteColour(s.color[static_cast<int>(colour)])) blend = *c;
    alpha = 1;
    // The 3 is the last index of kScales and must follow its length.
    const double scale = kScales[static_cast<std::size_t>(world().irandom(3))];
    xscale = yscale = scale;
    // Scale 1.5 gives a count of 60, and 0.7 gives 28.
    alarm[0] = static_cast<int>(std::lround(scale * kLifePerScale));
}

void ViewSquare::onStep() { angle += kTurnPerStep; }

void ViewSquare::onAlarm(int n) {
    if (n == 0) world().destroy(*this);
}

void spawnViewSquares(eng::World& w) {
    if (!(gs(w).pobre == 0)) return;
    topUp<particula_view_xdd>(w);
    topUp<particula_view_xdd2>(w);
}

}  // namespace game
