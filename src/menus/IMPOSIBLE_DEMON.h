// The Kalvorin entry button: while the gate is open a release plays the
// closing transition and enters the Kalvorin menu 15 steps later.
#pragma once

#include "core/rooms.h"
#include "menus/gate_control.h"

namespace game {

class IMPOSIBLE_DEMON : public GameObject<IMPOSIBLE_DEMON, GateControl> {
public:
    static void describe(eng::TypeBuilder<IMPOSIBLE_DEMON>& b) {
        b.name("IMPOSIBLE_DEMON").sprite("S_IMPOSIBLE_DEMON");
    }

protected:
    void enter() override { startClosing(); }
    void action() override { world().gotoRoom(kKalvorinMenu); }
};

}  // namespace game
