// Page dot 13 of the Nembra browser.
#pragma once

#include "menus/page_dot.h"

namespace game {

class O_COSA_NEM_13 : public GameObject<O_COSA_NEM_13, PageDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_NEM_13>& b) { b.name("O_COSA_NEM_13").sprite("S_COSA_FULL"); }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
    int dot() const override { return 13; }
};

}  // namespace game
