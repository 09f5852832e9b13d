// Zenvar level slot 7: levels 7, 15, ... 63 of pages 1 to 8.
#pragma once

#include "menus/zenvar_slot.h"

namespace game {

class O_NI_7 : public GameObject<O_NI_7, ZenvarSlot> {
public:
    static void describe(eng::TypeBuilder<O_NI_7>& b) { b.name("O_NI_7").sprite("S_BASESITA"); }

protected:
    int slot() const override { return 7; }
};

}  // namespace game
