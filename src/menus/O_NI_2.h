// Zenvar level slot 2: levels 2, 10, ... 58 of pages 1 to 8.
#pragma once

#include "menus/zenvar_slot.h"

namespace game {

class O_NI_2 : public GameObject<O_NI_2, ZenvarSlot> {
public:
    static void describe(eng::TypeBuilder<O_NI_2>& b) { b.name("O_NI_2").sprite("S_BASESITA"); }

protected:
    int slot() const override { return 2; }
};

}  // namespace game
