// The hidden vault entry: while the gate is open a release plays the closing
// transition and enters the vault at once; the transition goes with the room.
#pragma once

#include "core/rooms.h"
#include "menus/gate_control.h"
#include "menus/object382.h"

namespace game {

class O_OCULTO : public GameObject<O_OCULTO, GateControl> {
public:
    static void describe(eng::TypeBuilder<O_OCULTO>& b) { b.name("O_OCULTO").sprite("S_OCULTO"); }

protected:
    void enter() override {
        world().create<object382>(0, 0);
        world().gotoRoom(kVault);
    }
};

}  // namespace game
