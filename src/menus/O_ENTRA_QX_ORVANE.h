// The Vantor Orvane edition tab.
#pragma once

#include "menus/edition_tab.h"

namespace game {

// Supplies EditionTab with the Vantor set and edition value 3, which the set's table maps to pages
// 25 to 34, without rooms.
class O_ENTRA_QX_ORVANE : public GameObject<O_ENTRA_QX_ORVANE, EditionTab> {
public:
    static void describe(eng::TypeBuilder<O_ENTRA_QX_ORVANE>& b) {
        b.name("O_ENTRA_QX_ORVANE").sprite("S_ENTRA_QX_ORVANE");
    }

protected:
    const BrowserSet& set() const override { return vantorSet(); }
    int edition() const override { return 3; }
};

}  // namespace game
