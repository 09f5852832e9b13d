// The Nembra set's next-page arrow.
#pragma once

#include "menus/browser_arrow.h"

namespace game {

// Makes BrowserArrow step `ninembr` forward on release, wrapping inside the edition on view: in
// SPACE, page 24 goes to 17.
class O_NEXT_NEMBRA : public GameObject<O_NEXT_NEMBRA, BrowserArrow> {
public:
    static void describe(eng::TypeBuilder<O_NEXT_NEMBRA>& b) { b.name("O_NEXT_NEMBRA").sprite("S_NEXT_NEMBRA"); }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
    int direction() const override { return 1; }
};

}  // namespace game
