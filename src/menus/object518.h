// Waits on the last level track: whenever it is not playing, back to the
// main menu, with no transition.
#pragma once

#include "core/game_object.h"
#include "core/rooms.h"
#include "core/sound_numbers.h"

namespace game {

class object518 : public GameObject<object518> {
public:
    static void describe(eng::TypeBuilder<object518>& b) { b.name("object518").visible(false); }
    void onStep() override {
        if (!world().isSoundPlaying(kCancion_09)) world().gotoRoom(kMainMenu);
    }
};

}  // namespace game
