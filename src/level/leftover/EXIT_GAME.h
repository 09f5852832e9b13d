// An exit sign: plays its own picture slowly once, then rests on a frame of
// the closing door.
#pragma once

#include "core/game_object.h"

namespace game {

class EXIT_GAME : public GameObject<EXIT_GAME> {
public:
    static constexpr double kAnimSpeed = 0.1;
    static constexpr int kRestFrame = 58;

    static void describe(eng::TypeBuilder<EXIT_GAME>& t) { t.name("EXIT_GAME").sprite("S_EXIT_GAME"); }
    void onCreate() override { animSpeed = kAnimSpeed; }
    void onAnimationEnd() override {
        setSprite(world().sprite("sprite515"));
        frame = kRestFrame;
        animSpeed = 0;
    }
};

}  // namespace game
