// An unseen colour trigger: the level takes row 9 (maroon) of the level colour
// table. Used up and removed at the first touch.
#pragma once

#include "core/game_object.h"

namespace game {

class O_CAMBIO_COLOR_09 : public GameObject<O_CAMBIO_COLOR_09> {
public:
    static void describe(eng::TypeBuilder<O_CAMBIO_COLOR_09>& t) {
        t.name("O_CAMBIO_COLOR_09").number(68).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
