// Zenvar page dot 6.
#pragma once

#include "menus/zenvar_dot.h"

namespace game {

// Returns the page itself, 6, not a zero-based index of 5.
class O_COSA_06 : public GameObject<O_COSA_06, ZenvarDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_06>& b) { b.name("O_COSA_06").sprite("S_COSA_ZENVT"); }

protected:
    int page() const override { return 6; }
};

}  // namespace game
