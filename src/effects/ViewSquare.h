// The parent of the two drifting view square types: the rule they share, set
// once. A view square turns up at a random point of the view, drifts slowly
// in one of eight directions while it turns, and ends after a lifetime
// proportional to its random size.
#pragma once

#include "core/game_object.h"
#include "effects/player_colour.h"

namespace game {

class ViewSquare : public GameObject<ViewSquare> {
public:
    static void describe(eng::TypeBuilder<ViewSquare>& t);

    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

protected:
    PlayerColour colour = PlayerColour::One;
};

// The runner's square rule: with low detail off, one square of colour 1 and
// then one of colour 2, each only while fewer than five of its kind are
// active, at a random point of view 0's unturned rectangle.
void spawnViewSquares(eng::World& w);

// Most active view squares of one colour.
inline constexpr int kViewSquareCap = 5;

}  // namespace game
