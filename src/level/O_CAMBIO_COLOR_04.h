// An unseen colour trigger: the level takes row 4 (blue) of the level colour
// table. Used up and removed at the first touch.
#pragma once

#include "core/game_object.h"

namespace game {

class O_CAMBIO_COLOR_04 : public GameObject<O_CAMBIO_COLOR_04> {
public:
    static void describe(eng::TypeBuilder<O_CAMBIO_COLOR_04>& t) {
        t.name("O_CAMBIO_COLOR_04").number(63).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
