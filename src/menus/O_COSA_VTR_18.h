// Page dot 18 of the Vantor browser.
#pragma once

#include "menus/page_dot.h"

namespace game {

class O_COSA_VTR_18 : public GameObject<O_COSA_VTR_18, PageDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_VTR_18>& b) { b.name("O_COSA_VTR_18").sprite("S_COSA_FULL"); }

protected:
    const BrowserSet& set() const override { return vantorSet(); }
    int dot() const override { return 18; }
};

}  // namespace game
