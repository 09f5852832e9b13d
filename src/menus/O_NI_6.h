// Zenvar level slot 6: levels 6, 14, ... 62 of pages 1 to 8.
#pragma once

#include "menus/zenvar_slot.h"

namespace game {

class O_NI_6 : public GameObject<O_NI_6, ZenvarSlot> {
public:
    static void describe(eng::TypeBuilder<O_NI_6>& b) { b.name("O_NI_6").sprite("S_BASESITA"); }

protected:
    int slot() const override { return 6; }
};

}  // namespace game
