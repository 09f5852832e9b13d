// The save trigger: writes the whole state to the slot each time its room
// starts, and shows the system pointer.
#pragma once

#include "core/game_object.h"

namespace game {

class object333 : public GameObject<object333> {
public:
    static void describe(eng::TypeBuilder<object333>& b);
    void onCreate() override;
    void onStep() override;
    void onMouseHeld() override;
    void onMouseLeave() override;
    void onGlobalMouseReleased() override;
};

}  // namespace game
