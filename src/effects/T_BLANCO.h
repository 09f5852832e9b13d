// A white strip stretched vertically by the play style it is made in: 25
// times in a level, 3 times in the vertical style, as placed in any other.
// Low detail removes it once it has been active for 60 steps.
#pragma once

#include "core/game_object.h"

namespace game {

class T_BLANCO : public GameObject<T_BLANCO> {
public:
    static void describe(eng::TypeBuilder<T_BLANCO>& t) { t.name("T_BLANCO").sprite("S_T_BLANCO").depth(30); }
    void onCreate() override;
    void onAlarm(int n) override;

    static constexpr int kLowDetailTimer = 10;
    static constexpr int kLowDetailSteps = 60;
};

}  // namespace game
