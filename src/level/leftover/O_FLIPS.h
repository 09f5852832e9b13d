// Runs right at 10 px a step; reaching a teleport exit, it clears the mode a
// teleport column would re-make there, so the column makes none.
#pragma once

#include "core/game_object.h"

namespace game {

class O_TELEPORT_SALIDA;

class O_FLIPS : public GameObject<O_FLIPS> {
public:
    static constexpr double kSpeed = 10;

    static void describe(eng::TypeBuilder<O_FLIPS>& t);
    void onStep() override { setHspeed(kSpeed); }
    void onExit(O_TELEPORT_SALIDA& exit);
};

}  // namespace game
