// Zenvar page dot 2.
#pragma once

#include "menus/zenvar_dot.h"

namespace game {

// Shares its sprite with the other Zenvar dots; only page() sets it apart.
class O_COSA_02 : public GameObject<O_COSA_02, ZenvarDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_02>& b) { b.name("O_COSA_02").sprite("S_COSA_ZENVT"); }

protected:
    int page() const override { return 2; }
};

}  // namespace game
