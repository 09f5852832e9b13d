// The rule of the ten tab buttons: each step a tab shows frame 1 of its
// sprite while its tab is active and frame 0 otherwise; a release over it,
// also over the active one and during a transition, makes its tab active at
// page 0 and takes the frame off the grid.
#pragma once

#include "core/game_object.h"

namespace game {

class GarageTab : public GameObject<GarageTab> {
public:
    static void describe(eng::TypeBuilder<GarageTab>& t) { t.name("GarageTab"); }
    void onStep() override;
    void onMouseReleased() override;

    int tab = 1;
};

}  // namespace game
