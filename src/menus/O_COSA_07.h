// Zenvar page dot 7.
#pragma once

#include "menus/zenvar_dot.h"

namespace game {

// Name and page number are separate values here and have to be kept in step.
class O_COSA_07 : public GameObject<O_COSA_07, ZenvarDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_07>& b) { b.name("O_COSA_07").sprite("S_COSA_ZENVT"); }

protected:
    int page() const override { return 7; }
};

}  // namespace game
