// The Nembra ABSTRACT edition tab.
#pragma once

#include "menus/edition_tab.h"

namespace game {

// Same set as the INFINITY tab, so edition() is what tells the two apart: 4 here, 3 there.
class O_ENTRADA_ZQ_ABSTRACT : public GameObject<O_ENTRADA_ZQ_ABSTRACT, EditionTab> {
public:
    static void describe(eng::TypeBuilder<O_ENTRADA_ZQ_ABSTRACT>& b) {
        b.name("O_ENTRADA_ZQ_ABSTRACT").sprite("S_ENTRADA_ZQ_ABSTRACT");
    }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
    int edition() const override { return 4; }
};

}  // namespace game
