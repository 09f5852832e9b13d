// The parent of the two trail square types: the rule they share, set once.
// A trail square drifts away from the player against the run direction and
// ends after a lifetime proportional to its random size.
#pragma once

#include "core/game_object.h"
#include "effects/player_colour.h"

namespace game {

class TrailSquare : public GameObject<TrailSquare> {
public:
    static void describe(eng::TypeBuilder<TrailSquare>& t);

    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

protected:
    PlayerColour colour = PlayerColour::One;

private:
    void tint();
};

// The mode objects' trail rule: one square of colour 2, then one of colour 1,
// each only while fewer than its cap are active, at the mode's x and at its y
// moved by -10, 0 or +10 at random. A cap of 0 makes none of that colour.
void leaveTrail(eng::Instance& mode, int capColour1, int capColour2);

}  // namespace game
