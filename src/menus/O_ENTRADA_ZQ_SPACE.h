// The Nembra SPACE edition tab.
#pragma once

#include "menus/edition_tab.h"

namespace game {

// Supplies EditionTab with the Nembra set and edition value 2, which the set's table maps to pages
// 17 to 24, without level rooms.
class O_ENTRADA_ZQ_SPACE : public GameObject<O_ENTRADA_ZQ_SPACE, EditionTab> {
public:
    static void describe(eng::TypeBuilder<O_ENTRADA_ZQ_SPACE>& b) {
        b.name("O_ENTRADA_ZQ_SPACE").sprite("S_ENTRADA_ZQ_SPACE");
    }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
    int edition() const override { return 2; }
};

}  // namespace game
