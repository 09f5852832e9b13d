// Page dot 4 of the Nembra browser.
#pragma once

#include "menus/page_dot.h"

namespace game {

class O_COSA_NEM_4 : public GameObject<O_COSA_NEM_4, PageDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_NEM_4>& b) { b.name("O_COSA_NEM_4").sprite("S_COSA_FULL"); }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
    int dot() const override { return 4; }
};

}  // namespace game
