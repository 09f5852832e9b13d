#include "level/pause/P_MENU.h"

#include "core/sound_numbers.h"
#include "level/pause/O_PAUSE.h"

namespace game {

void P_MENU::describe(eng::TypeBuilder<P_MENU>& t) { t.name("P_MENU").depth(-1000); }

P_MENU::P_MENU() {
    pictureName = "S_MENU_VUELVE";
    overlayX = 624;
    overlayY = 410;
}

void P_MENU::onCreate() { standUnderPicture(); }

void P_MENU::onStep() {
    standUnderPicture();
    if (pressedOn()) requestInterstitial(world());
    const bool release = releasedOn();
    followPress();
    if (release) leave();
}

void P_MENU::onKeyReleased(eng::Key k) {
    if (isBackKey(k)) leave();
}

void P_MENU::leave() {
    eng::World& w = world();
    requestInterstitial(w);
    // Every other sound stays paused on the way out; the paused death sound
    // would otherwise sound again in whatever level resumes the sound next.
    w.stopSound(kSOUND_MUERTE);
    w.gotoRoom("MENU_LVS");
}

}  // namespace game
