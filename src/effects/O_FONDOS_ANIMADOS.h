// The animated background pinned to view 0's corner; the menu room that last
// set `fondoanimado` decides whether a level shows it.
#pragma once

#include "core/game_object.h"

namespace game {

class O_FONDOS_ANIMADOS : public GameObject<O_FONDOS_ANIMADOS> {
public:
    static void describe(eng::TypeBuilder<O_FONDOS_ANIMADOS>& t);
    void onCreate() override;
    void onStep() override;
};

// Gives every active animated background a new random picture from the ten
// backdrop sprites (the background and colour triggers do this).
void repickAnimatedBackgrounds(eng::World& w);

}  // namespace game
