// Zenvar page dot 3.
#pragma once

#include "menus/zenvar_dot.h"

namespace game {

// The page comes from page(), not from the digits in the registered name.
class O_COSA_03 : public GameObject<O_COSA_03, ZenvarDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_03>& b) { b.name("O_COSA_03").sprite("S_COSA_ZENVT"); }

protected:
    int page() const override { return 3; }
};

}  // namespace game
