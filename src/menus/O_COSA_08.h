// Zenvar page dot 8.
#pragma once

#include "menus/zenvar_dot.h"

namespace game {

// The highest of the eight Zenvar dots; a ninth page would need another class like this.
class O_COSA_08 : public GameObject<O_COSA_08, ZenvarDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_08>& b) { b.name("O_COSA_08").sprite("S_COSA_ZENVT"); }

protected:
    int page() const override { return 8; }
};

}  // namespace game
