// The entry of Kalvorin level 1.
#pragma once

#include "menus/kalvorin_entry.h"

namespace game {

// Pairs level 1 with room N_KALVORIN_01, the room PLAY of the Nembra set also enters;
// KalvorinEntry supplies the behaviour.
class O_KALVR_001 : public GameObject<O_KALVR_001, KalvorinEntry> {
public:
    static void describe(eng::TypeBuilder<O_KALVR_001>& b) { b.name("O_KALVR_001").sprite("S_KALV_001"); }

protected:
    int level() const override { return 1; }
    std::string room() const override { return "N_KALVORIN_01"; }
};

}  // namespace game
