// The Nembra INFINITY edition tab.
#pragma once

#include "menus/edition_tab.h"

namespace game {

// Registered as O_ENRADA, while its sprite is spelled S_ENTRADA; the two strings differ and each
// must stay as it is.
class O_ENRADA_ZQ_INFINITY : public GameObject<O_ENRADA_ZQ_INFINITY, EditionTab> {
public:
    static void describe(eng::TypeBuilder<O_ENRADA_ZQ_INFINITY>& b) {
        b.name("O_ENRADA_ZQ_INFINITY").sprite("S_ENTRADA_ZQ_INFINITY");
    }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
    // The number, not the name, picks the edition; the ABSTRACT tab uses 4.
    int edition() const override { return 3; }
};

}  // namespace game
