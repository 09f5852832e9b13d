// The handle of the level-colour tile layers: the colour triggers tint through
// it. It stands on the runner so that the runner's culling keeps it active.
#pragma once

#include "core/game_object.h"

namespace game {

class O_TILES_TEMATICOS : public GameObject<O_TILES_TEMATICOS> {
public:
    static void describe(eng::TypeBuilder<O_TILES_TEMATICOS>& t);
    void onStep() override;
};

// The colour triggers' tile tint for level colour `c` (1 to 12): run as each
// active handle, the layers at depths 5000, 150000 and 1000 take the level
// colour table's entry. No handle, or no entry, tints nothing.
void tintLevelColourLayers(eng::World& w, const eng::Value& c);

// Stands `self` on the runner's x, where there is a runner.
void followRunner(eng::Instance& self);

}  // namespace game
