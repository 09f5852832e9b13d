// The Nembra set's previous-page arrow.
#pragma once

#include "menus/page_arrow.h"

namespace game {

class O_ATRAS_NEMBRA : public GameObject<O_ATRAS_NEMBRA, PageArrow> {
public:
    static void describe(eng::TypeBuilder<O_ATRAS_NEMBRA>& b) { b.name("O_ATRAS_NEMBRA").sprite("S_ATRAS_NEMBRA"); }

protected:
    const LevelSet& set() const override { return nembraSet(); }
    int direction() const override { return -1; }
};

}  // namespace game
