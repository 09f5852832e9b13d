// One segment of the wave's white trail: it starts where the wave stood when
// it was made and ends at the wave until the next press or release freezes
// its end. It goes in the first step in which no wave exists.
#pragma once

#include "core/game_object.h"

namespace game {

class O_WAVE_LINE : public GameObject<O_WAVE_LINE> {
public:
    static void describe(eng::TypeBuilder<O_WAVE_LINE>& t);

    void onCreate() override;
    void onStep() override;
    void onDraw() override;

    // The end point, and 1 once it no longer follows the wave.
    double xx = 0, yy = 0;
    int linea = 0;
};

inline constexpr double kWaveLineWidth = 6;

}  // namespace game
