// The entry of Kalvorin level 2.
#pragma once

#include "menus/kalvorin_entry.h"

namespace game {

// Pairs level 2 with room N_KALVORIN_02 for KalvorinEntry; number and room are separate overrides
// and must be changed together.
class O_KALVR_002 : public GameObject<O_KALVR_002, KalvorinEntry> {
public:
    static void describe(eng::TypeBuilder<O_KALVR_002>& b) { b.name("O_KALVR_002").sprite("S_KALV_002"); }

protected:
    int level() const override { return 2; }
    std::string room() const override { return "N_KALVORIN_02"; }
};

}  // namespace game
