// An unseen colour trigger: the level takes row 11 (lime) of the level colour
// table. Used up and removed at the first touch.
#pragma once

#include "core/game_object.h"

namespace game {

class O_CAMBIO_COLOR_11 : public GameObject<O_CAMBIO_COLOR_11> {
public:
    static void describe(eng::TypeBuilder<O_CAMBIO_COLOR_11>& t) {
        t.name("O_CAMBIO_COLOR_11").number(70).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
