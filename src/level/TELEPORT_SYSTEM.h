// The teleport column: a thin beam left where the player touched a teleport
// entrance, 5000 times its picture's height. The first active exit it meets
// gets the mode of `telep` re-made 50 px to its left, and the column goes;
// with no mode to make it stays.
#pragma once

#include "core/game_object.h"

namespace game {

class O_TELEPORT_SALIDA;

class TELEPORT_SYSTEM : public GameObject<TELEPORT_SYSTEM> {
public:
    static void describe(eng::TypeBuilder<TELEPORT_SYSTEM>& t);
    void onCreate() override;
    void onExit(O_TELEPORT_SALIDA& exit);

    static constexpr double kHeightScale = 5000;
    static constexpr double kLeftOfExit = 50;
};

}  // namespace game
