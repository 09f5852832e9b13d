// The Zenvar previous-page arrow.
#pragma once

#include "menus/zenvar_arrow.h"

namespace game {

// Has no set() to give, unlike the BrowserArrow classes: ZenvarArrow asks it only for a direction.
class O_ATRAS_ZENVS : public GameObject<O_ATRAS_ZENVS, ZenvarArrow> {
public:
    static void describe(eng::TypeBuilder<O_ATRAS_ZENVS>& b) { b.name("O_ATRAS_ZENVS").sprite("S_ATRAS_ZENVS"); }

protected:
    int direction() const override { return -1; }
};

}  // namespace game
