/*
 * Plays the loading bar's animation at speed 0.9, holds run direction and speed code at 0 each
 * step, then opens MENU_PRINCIPAL.
 */
#include "core/barra_loading.h"

namespace game {

void BARRA_LOADING::describe(eng::TypeBuilder<BARRA_LOADING>& b) {
    b.name("BARRA_LOADING").sprite("S_BARRA_LOADING");
}

void BARRA_LOADING::onCreate() { animSpeed = 0.9; }

void BARRA_LOADING::onStep() {
    GameState& s = gs(*this);
    s.dimension = 0;
    s.velocidad = 0;
}

void BARRA_LOADING::onAnimationEnd() { world().gotoRoom("MENU_PRINCIPAL"); }

}  // namespace game
