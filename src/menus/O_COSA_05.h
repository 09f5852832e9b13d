// Zenvar page dot 5.
#pragma once

#include "menus/zenvar_dot.h"

namespace game {

// The number is fixed by the class, so the dot stands for page 5 throughout.
class O_COSA_05 : public GameObject<O_COSA_05, ZenvarDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_05>& b) { b.name("O_COSA_05").sprite("S_COSA_ZENVT"); }

protected:
    int page() const override { return 5; }
};

}  // namespace game
