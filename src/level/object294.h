// The level runner: the level's clock and camera rail. After an entry from a
// menu it waits 15 silent steps; then (at once on a restart) it spawns the
// cube, the view controller, the level music, the progress bar and the
// camera anchor, and from then on runs at the run speed, culls what lies
// beside the view, follows the player's height and scatters view squares.
#pragma once

#include "core/game_object.h"

namespace game {

class object294 : public GameObject<object294> {
public:
    static void describe(eng::TypeBuilder<object294>& t);
    void onCreate() override;
    void onAlarm(int n) override;
    void onStep() override;

    void spawn();

    static constexpr int kSpawnTimer = 0;
    static constexpr int kWaitSteps = 15;
    // The camera anchor runs this far ahead of the runner.
    static constexpr double kAnchorLead = 150;
};

// The three culling rules, tied to view 0: the bands left and right of the
// view become inactive, then the rectangle from the view's top-left corner
// as wide as its right edge's x and as high as its bottom edge's y active.
void cullAroundView(eng::World& w, const eng::Instance& runner);

}  // namespace game
