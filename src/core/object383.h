// A splash card: fades in over 100 steps, out over the next 100, then opens
// the main menu.
#pragma once

#include "core/game_object.h"

namespace game {

class object383 : public GameObject<object383> {
public:
    static constexpr int kShowSteps = 200;
    static constexpr double kFadePerStep = 0.01;

    static void describe(eng::TypeBuilder<object383>& b);
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

private:
    bool rising = false;
};

}  // namespace game
