// Zenvar page dot 1.
#pragma once

#include "menus/zenvar_dot.h"

namespace game {

// Pages count from 1, not 0, so the first dot returns 1.
class O_COSA_01 : public GameObject<O_COSA_01, ZenvarDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_01>& b) { b.name("O_COSA_01").sprite("S_COSA_ZENVT"); }

protected:
    int page() const override { return 1; }
};

}  // namespace game
