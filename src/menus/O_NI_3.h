// Zenvar level slot 3: levels 3, 11, ... 59 of pages 1 to 8.
#pragma once

#include "menus/zenvar_slot.h"

namespace game {

class O_NI_3 : public GameObject<O_NI_3, ZenvarSlot> {
public:
    static void describe(eng::TypeBuilder<O_NI_3>& b) { b.name("O_NI_3").sprite("S_BASESITA"); }

protected:
    int slot() const override { return 3; }
};

}  // namespace game
