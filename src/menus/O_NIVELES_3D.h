// The 3D set's level card; no page has a level room.
#pragma once

#include "menus/level_card.h"

namespace game {

class O_NIVELES_3D : public GameObject<O_NIVELES_3D, LevelCard> {
public:
    static void describe(eng::TypeBuilder<O_NIVELES_3D>& b) { b.name("O_NIVELES_3D").sprite("S_NIVELES_3D"); }

protected:
    const BrowserSet& set() const override { return threeDSet(); }
};

}  // namespace game
