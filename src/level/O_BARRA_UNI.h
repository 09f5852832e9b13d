// The progress bar: how far the runner has come through the room, drawn in
// the screen overlay as a bar and a whole percentage.
#pragma once

#include "core/game_object.h"

namespace game {

class O_BARRA_UNI : public GameObject<O_BARRA_UNI> {
public:
    static void describe(eng::TypeBuilder<O_BARRA_UNI>& t);
    void onCreate() override;
    void onStep() override;
    void onDrawOverlay() override;

    double progreso = 0;  // 0 to 100
};

// The runner's x as a percentage of the room width, held within 0 to 100;
// `previous` for a room without width, which would divide by zero.
double progressPercent(double runnerX, double roomWidth, double previous);

}  // namespace game
