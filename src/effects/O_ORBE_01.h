// The base of the orbs: the re-arm flag like `O_ACT`, plus two sparks a step
// and a throb every 5 steps, both left out in low detail.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ORBE_01 : public GameObject<O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_01>& t) { t.name("O_ORBE_01"); }
    void onCreate() override;
    void onAlarm(int n) override;

    // Timers: 0 re-arms, 1 throbs, 2 sparks.
    enum Timer : int { Rearm = 0, Throb = 1, Sparks = 2 };
    static constexpr int kRearmSteps = 30;
    static constexpr int kThrobSteps = 5;

    // Marks the orb used: the player's handler calls this when it acts.
    void arm() {
        act = 1;
        alarm[Rearm] = kRearmSteps;
    }
    bool ready() const { return act == 0; }

    double act = 0;
};

}  // namespace game
