// A still portal picture: the second frame of `S_PORTAL_10`, set at room start,
// after the room's creation code. It does nothing.
#pragma once

#include "core/game_object.h"

namespace game {

class O_PORTAL_10_2 : public GameObject<O_PORTAL_10_2> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_10_2>& t) {
        t.name("O_PORTAL_10_2").sprite("S_PORTAL_10").depth(30);
    }
    void onRoomStart() override {
        setSprite(world().sprite("S_PORTAL_10"));
        frame = 1;
        animSpeed = 0;
    }
};

}  // namespace game
