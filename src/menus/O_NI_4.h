// Zenvar level slot 4: levels 4, 12, ... 60 of pages 1 to 8.
#pragma once

#include "menus/zenvar_slot.h"

namespace game {

class O_NI_4 : public GameObject<O_NI_4, ZenvarSlot> {
public:
    static void describe(eng::TypeBuilder<O_NI_4>& b) { b.name("O_NI_4").sprite("S_BASESITA"); }

protected:
    int slot() const override { return 4; }
};

}  // namespace game
