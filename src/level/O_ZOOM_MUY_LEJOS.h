// An unseen zoom trigger (very far); the player's touch uses it up and removes it.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ZOOM_MUY_LEJOS : public GameObject<O_ZOOM_MUY_LEJOS> {
public:
    static void describe(eng::TypeBuilder<O_ZOOM_MUY_LEJOS>& t) {
        t.name("O_ZOOM_MUY_LEJOS").number(80).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
