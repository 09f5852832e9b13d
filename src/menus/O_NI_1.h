// Zenvar level slot 1: levels 1, 9, ... 57 of pages 1 to 8.
#pragma once

#include "menus/zenvar_slot.h"

namespace game {

class O_NI_1 : public GameObject<O_NI_1, ZenvarSlot> {
public:
    static void describe(eng::TypeBuilder<O_NI_1>& b) { b.name("O_NI_1").sprite("S_BASESITA"); }

protected:
    int slot() const override { return 1; }
};

}  // namespace game
