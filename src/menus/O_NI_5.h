// Zenvar level slot 5: levels 5, 13, ... 61 of pages 1 to 8.
#pragma once

#include "menus/zenvar_slot.h"

namespace game {

class O_NI_5 : public GameObject<O_NI_5, ZenvarSlot> {
public:
    static void describe(eng::TypeBuilder<O_NI_5>& b) { b.name("O_NI_5").sprite("S_BASESITA"); }

protected:
    int slot() const override { return 5; }
};

}  // namespace game
