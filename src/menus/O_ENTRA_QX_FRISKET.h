// The Vantor Frisket edition tab.
#pragma once

#include "menus/edition_tab.h"

namespace game {

// Supplies EditionTab with the Vantor set and edition value 4, which the set's table maps to pages
// 35 to 37, without level rooms.
class O_ENTRA_QX_FRISKET : public GameObject<O_ENTRA_QX_FRISKET, EditionTab> {
public:
    static void describe(eng::TypeBuilder<O_ENTRA_QX_FRISKET>& b) {
        b.name("O_ENTRA_QX_FRISKET").sprite("S_ENTRA_QX_FRISKET");
    }

protected:
    const BrowserSet& set() const override { return vantorSet(); }
    int edition() const override { return 4; }
};

}  // namespace game
