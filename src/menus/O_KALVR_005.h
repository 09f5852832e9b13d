// The entry of Kalvorin level 5.
#pragma once

#include "menus/kalvorin_entry.h"

namespace game {

// Pairs level 5 with room N_KALVORIN_05 for KalvorinEntry; number and room are separate overrides
// and must be changed together.
class O_KALVR_005 : public GameObject<O_KALVR_005, KalvorinEntry> {
public:
    static void describe(eng::TypeBuilder<O_KALVR_005>& b) { b.name("O_KALVR_005").sprite("S_KALV_005"); }

protected:
    int level() const override { return 5; }
    std::string room() const override { return "N_KALVORIN_05"; }
};

}  // namespace game
