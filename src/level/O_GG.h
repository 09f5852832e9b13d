// The completion object: made where the player leaves the room. It removes
// the pause button, marks the Kalvorin level just played as completed, waits
// 15 + 180 steps, shows an advert and goes to the level list. Meanwhile it
// shows the completion picture where the player left.
#pragma once

#include "core/game_object.h"

namespace game {

class O_GG : public GameObject<O_GG> {
public:
    static void describe(eng::TypeBuilder<O_GG>& t);
    void onCreate() override;
    void onBeginStep() override;
    void onAlarm(int n) override;
    void onDraw() override;

    enum Timer : int { kFirstWait = 0, kSecondWait = 1 };
    static constexpr int kFirstWaitSteps = 15;
    static constexpr int kSecondWaitSteps = 180;
};

// Marks Kalvorin level k (1 to 7) of `musicakalvorin` completed; level 7 also
// sets `melopase`. Any other value marks nothing.
void markKalvorinLevel(GameState& s);

}  // namespace game
