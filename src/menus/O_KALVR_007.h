// The entry of Kalvorin level 7.
#pragma once

#include "menus/kalvorin_entry.h"

namespace game {

// Pairs level 7 with room N_KALVORIN_07 for KalvorinEntry; number and room are separate overrides
// and must be changed together.
class O_KALVR_007 : public GameObject<O_KALVR_007, KalvorinEntry> {
public:
    static void describe(eng::TypeBuilder<O_KALVR_007>& b) { b.name("O_KALVR_007").sprite("S_KALV_007"); }

protected:
    int level() const override { return 7; }
    std::string room() const override { return "N_KALVORIN_07"; }
};

}  // namespace game
