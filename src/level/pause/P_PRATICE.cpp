/*
 * Holds a still picture at its overlay spot and enlarges it while pressed; no release is read, so
 * nothing follows.
 */
#include "level/pause/P_PRATICE.h"

namespace game {

void P_PRATICE::describe(eng::TypeBuilder<P_PRATICE>& t) { t.name("P_PRATICE").sprite("S_PRACTICE").depth(-1000); }

P_PRATICE::P_PRATICE() {
    pictureName = "S_PRACTICE";
    overlayX = 156;
    overlayY = 320;
}

void P_PRATICE::onCreate() {
    animSpeed = 0;
    frame = 0;
    standUnderPicture();
}

void P_PRATICE::onStep() {
    standUnderPicture();
    followPress();
}

}  // namespace game
