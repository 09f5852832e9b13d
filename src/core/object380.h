// A splash stand-in that opens the main menu at once.
#pragma once

#include "core/game_object.h"
#include "core/rooms.h"

namespace game {

class object380 : public GameObject<object380> {
public:
    static void describe(eng::TypeBuilder<object380>& b) { b.name("object380").visible(false); }
    void onCreate() override { world().gotoRoom(kMainMenu); }
};

}  // namespace game
