// The death object: made where the player died. It silences the level
// music, stops the run, clears what the dead mode left, plays the chosen
// death effect and the death sound, counts deaths for adverts and restarts
// the room 59 steps later.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_object.h"

namespace game {

class O_MUERTE_01 : public GameObject<O_MUERTE_01> {
public:
    static void describe(eng::TypeBuilder<O_MUERTE_01>& t);
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onAnimationEnd() override;

    static constexpr int kRestartTimer = 0;
    static constexpr int kRestartSteps = 59;
    // An advert every this many deaths.
    static constexpr int kDeathsPerAdvert = 9;
    static constexpr double kEffectSpeed = 0.3;

    std::int64_t bornStep = -1;
};

// The sprite of death effect n (1 to 16); "" for any other value, which
// leaves the death object's own picture.
std::string deathEffectSprite(const eng::Value& deathxd);

}  // namespace game
