// The Vantor set's next-page arrow.
#pragma once

#include "menus/page_arrow.h"

namespace game {

class O_NEXT_VANTOR : public GameObject<O_NEXT_VANTOR, PageArrow> {
public:
    static void describe(eng::TypeBuilder<O_NEXT_VANTOR>& b) { b.name("O_NEXT_VANTOR").sprite("S_NEXT_VANTOR"); }

protected:
    const LevelSet& set() const override { return vantorSet(); }
    int direction() const override { return 1; }
};

}  // namespace game
