// The Vantor FULL edition tab.
#pragma once

#include "menus/edition_tab.h"

namespace game {

// Supplies EditionTab with the Vantor set and edition value 1: pages 1 to 21, the set's only pages
// with level rooms.
class O_ENTRA_QX_FULL : public GameObject<O_ENTRA_QX_FULL, EditionTab> {
public:
    static void describe(eng::TypeBuilder<O_ENTRA_QX_FULL>& b) { b.name("O_ENTRA_QX_FULL").sprite("S_ENTRA_QX_FULL"); }

protected:
    const BrowserSet& set() const override { return vantorSet(); }
    int edition() const override { return 1; }
};

}  // namespace game
