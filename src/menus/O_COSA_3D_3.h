// Page dot 3 of the 3D browser.
#pragma once

#include "menus/page_dot.h"

namespace game {

class O_COSA_3D_3 : public GameObject<O_COSA_3D_3, PageDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_3D_3>& b) { b.name("O_COSA_3D_3").sprite("S_COSA_FULL"); }

protected:
    const BrowserSet& set() const override { return threeDSet(); }
    int dot() const override { return 3; }
};

}  // namespace game
