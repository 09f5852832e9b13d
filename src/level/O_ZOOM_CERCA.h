// An unseen zoom trigger (close); the player's touch uses it up and removes it.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ZOOM_CERCA : public GameObject<O_ZOOM_CERCA> {
public:
    static void describe(eng::TypeBuilder<O_ZOOM_CERCA>& t) {
        t.name("O_ZOOM_CERCA").number(77).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
