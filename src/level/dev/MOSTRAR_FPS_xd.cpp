/*
 * Tracks the lowest frame rate and draws it above the current one.
 */
#include "level/dev/MOSTRAR_FPS_xd.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "level/object294.h"

namespace game {

namespace {

// Whole rates without decimals, others with two.
std::string number(double v) {
    // A rate of 60 prints as "60", 59.936 as "59.94".
    char buf[32];
    if (std::nearbyint(v) == v)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

void MOSTRAR_FPS_xd::onCreate() {
    // Starting high lets the first lower rate replace it.
    minfps = kStartMinimum;
    activar = 0;
    // Until alarm 0 sets activar, onStep leaves minfps alone, so slow frames during start-up do
    // not count as the minimum.
    alarm[0] = kWarmUpSteps;
}

void MOSTRAR_FPS_xd::onAlarm(int n) {
    if (n == 0) activar = 1;
}

void MOSTRAR_FPS_xd::onStep() {
    if (const object294* runner = world().find<object294>()) {
        x = runner->x;
        y = runner->y;
    }
    const double rate = world().realFrameRate();
    if (activar == 1 && rate < minfps) minfps = rate;
}

void MOSTRAR_FPS_xd::drawNumbers() {
    eng::World& w = world();
    w.drawText(x, y, number(w.realFrameRate()));
    w.drawText(x, y - kMinimumAbove, number(minfps));
    // Left set for whatever draws next, as the readout always did.
    w.setFont(0);
    w.setAlign(eng::HAlign::Center);
    w.setDrawColor(kYellow);
}

}  // namespace game
