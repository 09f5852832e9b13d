// The re-arm flag of the guarded portals and pads: a piece acts only while
// `act` is 0; the player sets it to 1 with timer 0 at 30 steps, and the timer
// makes the piece ready again.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ACT : public GameObject<O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_ACT>& t) { t.name("O_ACT"); }
    void onCreate() override { act = 0; }
    void onAlarm(int n) override {
        if (n == kRearmTimer) act = 0;
    }

    // Used for this many steps after acting.
    static constexpr int kRearmSteps = 30;
    static constexpr int kRearmTimer = 0;

    // Marks the piece used: the player's handler calls this when it acts.
    void arm() {
        act = 1;
        alarm[kRearmTimer] = kRearmSteps;
    }
    bool ready() const { return act == 0; }

    double act = 0;
};

}  // namespace game
