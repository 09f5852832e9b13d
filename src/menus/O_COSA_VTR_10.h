// Page dot 10 of the Vantor browser.
#pragma once

#include "menus/page_dot.h"

namespace game {

class O_COSA_VTR_10 : public GameObject<O_COSA_VTR_10, PageDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_VTR_10>& b) { b.name("O_COSA_VTR_10").sprite("S_COSA_FULL"); }

protected:
    const BrowserSet& set() const override { return vantorSet(); }
    int dot() const override { return 10; }
};

}  // namespace game
