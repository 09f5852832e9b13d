// The entry of Kalvorin level 6.
#pragma once

#include "menus/kalvorin_entry.h"

namespace game {

// Pairs level 6 with room M_KALVORIN_06 for KalvorinEntry; the room is a literal, not built from
// the level number.
class O_KALVR_006 : public GameObject<O_KALVR_006, KalvorinEntry> {
public:
    static void describe(eng::TypeBuilder<O_KALVR_006>& b) { b.name("O_KALVR_006").sprite("S_KALV_006"); }

protected:
    int level() const override { return 6; }
    std::string room() const override { return "M_KALVORIN_06"; }
};

}  // namespace game
