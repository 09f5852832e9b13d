// The 3D set's next-page arrow.
#pragma once

#include "menus/browser_arrow.h"

namespace game {

// Makes BrowserArrow step `nitd` forward on release through the set's single range, pages 1 to 7,
// with 7 wrapping to 1.
class O_NEXT_3D : public GameObject<O_NEXT_3D, BrowserArrow> {
public:
    static void describe(eng::TypeBuilder<O_NEXT_3D>& b) { b.name("O_NEXT_3D").sprite("S_NEXT_3D"); }

protected:
    const BrowserSet& set() const override { return threeDSet(); }
    int direction() const override { return 1; }
};

}  // namespace game
