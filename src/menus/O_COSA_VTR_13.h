// Page dot 13 of the Vantor browser.
#pragma once

#include "menus/page_dot.h"

namespace game {

class O_COSA_VTR_13 : public GameObject<O_COSA_VTR_13, PageDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_VTR_13>& b) { b.name("O_COSA_VTR_13").sprite("S_COSA_FULL"); }

protected:
    const BrowserSet& set() const override { return vantorSet(); }
    int dot() const override { return 13; }
};

}  // namespace game
