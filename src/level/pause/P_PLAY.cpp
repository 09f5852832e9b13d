#include "level/pause/P_PLAY.h"

#include "level/pause/P_CAPA_XD.h"
#include "level/pause/P_MENU.h"
#include "level/pause/P_PRATICE.h"
#include "level/pause/P_RESET.h"

namespace game {

void P_PLAY::describe(eng::TypeBuilder<P_PLAY>& t) { t.name("P_PLAY").depth(-1000); }

P_PLAY::P_PLAY() {
    pictureName = "S_PLAY";
    overlayX = 400;
    overlayY = 410;
}

void P_PLAY::onCreate() { standUnderPicture(); }

void P_PLAY::onStep() {
    // After the pause button hid the cursor in this step: it shows while the
    // pause screen is open.
    world().showCursor(true);
    const bool release = releasedOn();
    followPress();
    if (release) alarm[0] = 1;
}

void P_PLAY::onKeyReleased(eng::Key k) {
    if (k != eng::Key::Space) return;
    scale = kPressedScale;
    alarm[0] = 1;
}

void P_PLAY::onAlarm(int n) {
    if (n != 0) return;
    eng::World& w = world();
    GameState& s = gs(*this);
    if (s.pause == 1) {
        s.pause = 0;
        // Everything, also what the runner had culled: its next step culls again.
        w.activateAll();
        w.resumeAllSounds();
    }
    w.destroyAll<P_CAPA_XD>();
    w.destroyAll<P_PRATICE>();
    w.destroyAll<P_RESET>();
    w.destroyAll<P_MENU>();
    w.destroy(*this);
}

}  // namespace game
