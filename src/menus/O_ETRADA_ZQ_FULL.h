// The Nembra FULL edition tab.
#pragma once

#include "menus/edition_tab.h"

namespace game {

// Supplies EditionTab with the Nembra set and edition value 1: pages 1 to 15, the set's only pages
// with level rooms.
class O_ETRADA_ZQ_FULL : public GameObject<O_ETRADA_ZQ_FULL, EditionTab> {
public:
    static void describe(eng::TypeBuilder<O_ETRADA_ZQ_FULL>& b) {
        b.name("O_ETRADA_ZQ_FULL").sprite("S_ENTRDA_ZQ_FULL");
    }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
    int edition() const override { return 1; }
};

}  // namespace game
