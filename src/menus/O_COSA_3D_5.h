// Page dot 5 of the 3D browser.
#pragma once

#include "menus/page_dot.h"

namespace game {

class O_COSA_3D_5 : public GameObject<O_COSA_3D_5, PageDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_3D_5>& b) { b.name("O_COSA_3D_5").sprite("S_COSA_FULL"); }

protected:
    const BrowserSet& set() const override { return threeDSet(); }
    int dot() const override { return 5; }
};

}  // namespace game
