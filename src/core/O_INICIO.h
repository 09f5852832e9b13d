// The boot object of the first room: advert set-up at game start, then the
// splash (its own animation), whose end asks for the saved slot, assigns the
// boot defaults and moves on to the loading room.
#pragma once

#include "core/game_object.h"

namespace game {

// The slot that keeps progress, garage choices and settings.
inline constexpr const char* kSaveSlot = "kalvorin";

class O_INICIO : public GameObject<O_INICIO> {
public:
    static void describe(eng::TypeBuilder<O_INICIO>& b);
    void onGameStart() override;
    void onAnimationEnd() override;
};

}  // namespace game
