#include "level/CONTROL_ROOM.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/defaults.h"
#include "core/sound_numbers.h"
#include "effects/runner.h"

namespace game {

namespace {
struct ZoomRow {
    double code;
    double target;
};
// Code 0 has no row: the factor holds.
constexpr std::array<ZoomRow, 4> kZoomTable{{{1, 1.0}, {2, 1.2}, {3, 0.7}, {4, 1.6}}};

std::optional<double> zoomTarget(const eng::Value& code) {
    for (const ZoomRow& row : kZoomTable) {
        if (code == row.code) return row.target;
    }
    return std::nullopt;
}
}  // namespace

double nextZoomFactor(double factor, const eng::Value& code) {
    const std::optional<double> target = zoomTarget(code);
    if (!target || eng::realEquals(factor, *target)) return target ? *target : factor;
    const double next = factor < *target ? factor + kZoomStep : factor - kZoomStep;
    // Whole 0.02 steps separate every pair of targets; only rounding error
    // stands between `next` and the target once it is reached.
    return std::abs(next - *target) < kZoomStep / 2 ? *target : next;
}

void CONTROL_ROOM::describe(eng::TypeBuilder<CONTROL_ROOM>& t) { t.name("CONTROL_ROOM").visible(false); }

void CONTROL_ROOM::onCreate() {
    eng::View& v = world().view();
    v.w = kViewWidth;
    v.h = kViewHeight;
    if (const eng::Instance* r = runner(world())) x = r->x;
    GameState& s = gs(*this);
    s.flip = 0;
    s.xxx = 1;
    zoom_factor = 1;
    s.angle = 0;
    s.rotacion = 0;
    v.angle = 0;
    s.cuadros = kStepsPerSecond;
    world().stopSound(kMenu_SC);
}

void CONTROL_ROOM::onBeginStep() {
    GameState& s = gs(*this);
    const eng::Value& spin = s.rotacion[0];
    if (spin == 1)
        s.angle = s.angle.real() + kSpinStep;
    else if (spin == -1)
        s.angle = s.angle.real() - kSpinStep;
    else if (!(spin == 0))
        return;
    world().view().angle = s.angle.real();
}

void CONTROL_ROOM::onStep() {
    eng::View& v = world().view();
    // The view shows the factor as it stood at the start of the step.
    v.w = kViewWidth * zoom_factor;
    v.h = kViewHeight * zoom_factor;
    zoom_factor = nextZoomFactor(zoom_factor, gs(*this).zoom[0]);
    if (const eng::Instance* r = runner(world())) x = r->x;
}

}  // namespace game
