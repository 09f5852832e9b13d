#include "modes/O_WAVE_LINE.h"

#include "level/touch_tests.h"
#include "modes/P_WAVE_NORMAL.h"

namespace game {

void O_WAVE_LINE::describe(eng::TypeBuilder<O_WAVE_LINE>& t) { t.name("O_WAVE_LINE").depth(-90); }

void O_WAVE_LINE::onCreate() {
    linea = 0;
    xx = x;
    yy = y;
    if (P_WAVE_NORMAL* wave = world().find<P_WAVE_NORMAL>()) {
        xx = wave->x;
        yy = wave->y;
    }
}

void O_WAVE_LINE::onStep() {
    eng::World& w = world();
    if (!w.find<P_WAVE_NORMAL>()) {
        w.destroy(*this);
        return;
    }
    // A segment made by this step's press runs its first step next step, so
    // it is frozen by the next press or release, never by its own.
    if (touchPressedEither(w) || touchReleasedEither(w)) linea = 1;
}

void O_WAVE_LINE::onDraw() {
    eng::World& w = world();
    P_WAVE_NORMAL* wave = w.find<P_WAVE_NORMAL>();
    if (!wave) return;
    if (linea == 0) {
        xx = wave->x;
        yy = wave->y;
    }
    w.setDrawColor(eng::kWhite);
    w.setDrawAlpha(1);
    w.drawLine(x, y, xx, yy, kWaveLineWidth);
}

}  // namespace game
