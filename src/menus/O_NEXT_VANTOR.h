// The Vantor set's next-page arrow.
#pragma once

#include "menus/browser_arrow.h"

namespace game {

// Makes BrowserArrow step `nivanto` forward on release, wrapping inside the edition on view: in
// FULL, page 21 goes to 1.
class O_NEXT_VANTOR : public GameObject<O_NEXT_VANTOR, BrowserArrow> {
public:
    static void describe(eng::TypeBuilder<O_NEXT_VANTOR>& b) { b.name("O_NEXT_VANTOR").sprite("S_NEXT_VANTOR"); }

protected:
    const BrowserSet& set() const override { return vantorSet(); }
    int direction() const override { return 1; }
};

}  // namespace game
