// Zenvar level slot 8: levels 8, 16, ... 64 of pages 1 to 8.
#pragma once

#include "menus/zenvar_slot.h"

namespace game {

class O_NI_8 : public GameObject<O_NI_8, ZenvarSlot> {
public:
    static void describe(eng::TypeBuilder<O_NI_8>& b) { b.name("O_NI_8").sprite("S_BASESITA"); }

protected:
    int slot() const override { return 8; }
};

}  // namespace game
