/*
 * Draws the dim picture at the overlay's origin and keeps its room position on the view's top-left
 * corner.
 */
#include "level/pause/P_CAPA_XD.h"

namespace game {

void P_CAPA_XD::describe(eng::TypeBuilder<P_CAPA_XD>& t) { t.name("P_CAPA_XD").depth(-900); }

void P_CAPA_XD::onCreate() { onStep(); }

void P_CAPA_XD::onStep() {
    x = world().view().x;
    y = world().view().y;
}

void P_CAPA_XD::onDrawOverlay() { world().drawSprite(world().sprite("S_CAPA"), 0, 0, 0); }

}  // namespace game
