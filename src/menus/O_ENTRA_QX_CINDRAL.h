// The Vantor Cindral edition tab.
#pragma once

#include "menus/edition_tab.h"

namespace game {

// Supplies EditionTab with the Vantor set and edition value 2, which the set's table maps to pages
// 22 to 24, without level rooms.
class O_ENTRA_QX_CINDRAL : public GameObject<O_ENTRA_QX_CINDRAL, EditionTab> {
public:
    static void describe(eng::TypeBuilder<O_ENTRA_QX_CINDRAL>& b) {
        b.name("O_ENTRA_QX_CINDRAL").sprite("S_ENTRA_QX_CINDRAL");
    }

protected:
    const BrowserSet& set() const override { return vantorSet(); }
    int edition() const override { return 2; }
};

}  // namespace game
