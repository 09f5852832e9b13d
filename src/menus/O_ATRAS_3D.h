// The 3D set's previous-page arrow.
#pragma once

#include "menus/browser_arrow.h"

namespace game {

// BrowserArrow does the turning; this class only tells it which set to turn and, with -1, which
// way.
class O_ATRAS_3D : public GameObject<O_ATRAS_3D, BrowserArrow> {
public:
    static void describe(eng::TypeBuilder<O_ATRAS_3D>& b) { b.name("O_ATRAS_3D").sprite("S_ATRAS_3D"); }

protected:
    const BrowserSet& set() const override { return threeDSet(); }
    int direction() const override { return -1; }
};

}  // namespace game
