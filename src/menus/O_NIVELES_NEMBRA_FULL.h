// The Nembra set's level card.
#pragma once

#include "menus/level_card.h"

namespace game {

// Ties LevelCard to the Nembra set, where `cardFrame` maps page 17 to frame 15 and only FULL pages
// have rooms.
class O_NIVELES_NEMBRA_FULL : public GameObject<O_NIVELES_NEMBRA_FULL, LevelCard> {
public:
    static void describe(eng::TypeBuilder<O_NIVELES_NEMBRA_FULL>& b) {
        b.name("O_NIVELES_NEMBRA_FULL").sprite("S_NIVELES_ZQ_FULL");
    }

protected:
    const BrowserSet& set() const override { return nembraSet(); }
};

}  // namespace game
