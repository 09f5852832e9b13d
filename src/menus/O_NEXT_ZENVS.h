// The Zenvar next-page arrow.
#pragma once

#include "menus/zenvar_arrow.h"

namespace game {

// Supplies direction +1 alone; unlike the other next-page arrows it names no BrowserSet and builds
// on ZenvarArrow.
class O_NEXT_ZENVS : public GameObject<O_NEXT_ZENVS, ZenvarArrow> {
public:
    static void describe(eng::TypeBuilder<O_NEXT_ZENVS>& b) { b.name("O_NEXT_ZENVS").sprite("S_NEXT_ZENVS"); }

protected:
    int direction() const override { return 1; }
};

}  // namespace game
