// A still portal picture: the first frame of `S_PORTAL_10`, set at room start,
// after the room's creation code. It does nothing.
#pragma once

#include "core/game_object.h"

namespace game {

class O_PORTAL_10_1 : public GameObject<O_PORTAL_10_1> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_10_1>& t) {
        t.name("O_PORTAL_10_1").sprite("S_PORTAL_10").depth(30);
    }
    void onRoomStart() override {
        setSprite(world().sprite("S_PORTAL_10"));
        frame = 0;
        animSpeed = 0;
    }
};

}  // namespace game
