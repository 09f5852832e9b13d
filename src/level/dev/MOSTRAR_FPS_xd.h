// The frame-rate readout: the real frame rate and the lowest one seen since
// its first second, drawn in the room and again in the overlay. It rides on
// the level runner when there is one.
#pragma once

#include <cstdint>

#include "core/game_object.h"

namespace game {

class MOSTRAR_FPS_xd : public GameObject<MOSTRAR_FPS_xd> {
public:
    static constexpr double kStartMinimum = 1000;
    static constexpr int kWarmUpSteps = 60;
    static constexpr double kMinimumAbove = 30;  // the minimum is drawn this far above the rate
    static constexpr std::uint32_t kYellow = 65535;

    static void describe(eng::TypeBuilder<MOSTRAR_FPS_xd>& t) { t.name("MOSTRAR_FPS_xd"); }
    void onCreate() override;
    void onAlarm(int n) override;
    void onStep() override;
    void onDraw() override { drawNumbers(); }
    void onDrawOverlay() override { drawNumbers(); }

    double minfps = kStartMinimum;
    int activar = 0;

private:
    void drawNumbers();
};

}  // namespace game
