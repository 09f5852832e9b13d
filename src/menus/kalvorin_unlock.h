// The Kalvorin unlock rule, run each step by both gate controls: once levels
// 1 to 6 are completed the gate opens and, until level 7 has been completed,
// level 7 opens.
#pragma once

#include "core/game_state.h"

namespace game {

inline void runUnlockRule(GameState& s) {
    for (int k = 1; k <= 6; ++k)
        if (!(s.lvlkalv[k] == 2)) return;
    s.lvlkalv[9] = 1;
    if (s.melopase == 0) s.lvlkalv[7] = 1;
}

}  // namespace game
