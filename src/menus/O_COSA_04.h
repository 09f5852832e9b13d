// Zenvar page dot 4.
#pragma once

#include "menus/zenvar_dot.h"

namespace game {

// A copy of this class needs a new name and a new page() together.
class O_COSA_04 : public GameObject<O_COSA_04, ZenvarDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_04>& b) { b.name("O_COSA_04").sprite("S_COSA_ZENVT"); }

protected:
    int page() const override { return 4; }
};

}  // namespace game
