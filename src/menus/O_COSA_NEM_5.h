// Page dot 5 of the Nembra browser.
#pragma once

#include "menus/page_dot.h"

namespace game {

class O_COSA_NEM_5 : public GameObject<O_COSA_NEM_5, PageDot> {
public:
    static void describe(eng::TypeBuilder<O_COSA_NEM_5>& b) { b.name("O_COSA_NEM_5").sprite("S_COSA_FULL"); }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
    int dot() const override { return 5; }
};

}  // namespace game
