// A still picture pinned to the room's origin.
#pragma once

#include "core/game_object.h"

namespace game {

class O_DECO_ICONS : public GameObject<O_DECO_ICONS> {
public:
    static void describe(eng::TypeBuilder<O_DECO_ICONS>& b) {
        b.name("O_DECO_ICONS").sprite("S_DECO_ICONS").depth(8000);
    }
    void onCreate() override { x = y = 0; }
};

}  // namespace game
