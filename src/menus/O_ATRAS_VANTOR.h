// The Vantor set's previous-page arrow.
#pragma once

#include "menus/browser_arrow.h"

namespace game {

// Differs from the other sets' back arrows only in name, sprite and set(); the direction is -1 in
// each.
class O_ATRAS_VANTOR : public GameObject<O_ATRAS_VANTOR, BrowserArrow> {
public:
    static void describe(eng::TypeBuilder<O_ATRAS_VANTOR>& b) { b.name("O_ATRAS_VANTOR").sprite("S_ATRAS_VANTOR"); }

protected:
    const BrowserSet& set() const override { return vantorSet(); }
    int direction() const override { return -1; }
};

}  // namespace game
