// The Nembra set's next-page arrow.
#pragma once

#include "menus/page_arrow.h"

namespace game {

class O_NEXT_NEMBRA : public GameObject<O_NEXT_NEMBRA, PageArrow> {
public:
    static void describe(eng::TypeBuilder<O_NEXT_NEMBRA>& b) { b.name("O_NEXT_NEMBRA").sprite("S_NEXT_NEMBRA"); }

protected:
    const LevelSet& set() const override { return nembraSet(); }
    int direction() const override { return 1; }
};

}  // namespace game
