// The Vantor set's level card.
#pragma once

#include "menus/level_card.h"

namespace game {

// Ties LevelCard to the Vantor set, where `cardFrame` is the page minus 1 and only FULL pages have
// rooms.
class O_NIVELES_VANTOR_FULL : public GameObject<O_NIVELES_VANTOR_FULL, LevelCard> {
public:
    static void describe(eng::TypeBuilder<O_NIVELES_VANTOR_FULL>& b) {
        b.name("O_NIVELES_VANTOR_FULL").sprite("S_NIVELES_QX_FULL");
    }

protected:
    const BrowserSet& set() const override { return vantorSet(); }
};

}  // namespace game
