// Page dot 6 of the Nembra browser.
#pragma once

#include "menus/page_dot.h"

namespace game {

class O_COSA_NEM_6 : public GameObject<O_COSA_NEM_6, PageDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_NEM_6>& b) { b.name("O_COSA_NEM_6").sprite("S_COSA_FULL"); }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
    int dot() const override { return 6; }
};

}  // namespace game
