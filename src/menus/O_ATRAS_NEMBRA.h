// The Nembra set's previous-page arrow.
#pragma once

#include "menus/browser_arrow.h"

namespace game {

// The sprite and set() name Nembra separately, so a copy of this class for another set must change
// both.
class O_ATRAS_NEMBRA : public GameObject<O_ATRAS_NEMBRA, BrowserArrow> {
public:
    static void describe(eng::TypeBuilder<O_ATRAS_NEMBRA>& b) { b.name("O_ATRAS_NEMBRA").sprite("S_ATRAS_NEMBRA"); }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
    int direction() const override { return -1; }
};

}  // namespace game
