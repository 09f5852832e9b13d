// An unseen zoom trigger (normal); the player's touch uses it up and removes it.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ZOOM_NORMAL : public GameObject<O_ZOOM_NORMAL> {
public:
    static void describe(eng::TypeBuilder<O_ZOOM_NORMAL>& t) {
        t.name("O_ZOOM_NORMAL").number(78).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
