// The entry of Kalvorin level 3.
#pragma once

#include "menus/kalvorin_entry.h"

namespace game {

// Pairs level 3 with room N_KALVORIN_03 for KalvorinEntry; number and room are separate overrides
// and must be changed together.
class O_KALVR_003 : public GameObject<O_KALVR_003, KalvorinEntry> {
public:
    static void describe(eng::TypeBuilder<O_KALVR_003>& b) { b.name("O_KALVR_003").sprite("S_KALV_003"); }

protected:
    int level() const override { return 3; }
    std::string room() const override { return "N_KALVORIN_03"; }
};

}  // namespace game
