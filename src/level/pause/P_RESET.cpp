/*
 * Restarts the room through a one-step alarm set by a release over the button, resuming the sounds
 * first.
 */
#include "level/pause/P_RESET.h"

#include "core/sound_numbers.h"

namespace game {

void P_RESET::describe(eng::TypeBuilder<P_RESET>& t) { t.name("P_RESET").depth(-1000); }

P_RESET::P_RESET() {
    pictureName = "S_RESET";
    overlayX = 868;
    overlayY = 320;
}

void P_RESET::onCreate() { standUnderPicture(); }

void P_RESET::onStep() {
    standUnderPicture();
    // Read before followPress shrinks the picture, so the release is tested at the pressed size.
    const bool release = releasedOn();
    followPress();
    if (release) {
        world().stopSound(kMenu_SC);
        alarm[0] = 1;
    }
}

void P_RESET::onAlarm(int n) {
    if (n != 0) return;
    world().resumeAllSounds();
    world().restartRoom();
}

}  // namespace game
