// The entry of Kalvorin level 4.
#pragma once

#include "menus/kalvorin_entry.h"

namespace game {

// Pairs level 4 with room N_KALVORIN_04 for KalvorinEntry; number and room are separate overrides
// and must be changed together.
class O_KALVR_004 : public GameObject<O_KALVR_004, KalvorinEntry> {
public:
    static void describe(eng::TypeBuilder<O_KALVR_004>& b) { b.name("O_KALVR_004").sprite("S_KALV_004"); }

protected:
    int level() const override { return 4; }
    std::string room() const override { return "N_KALVORIN_04"; }
};

}  // namespace game
