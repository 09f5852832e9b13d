/*
 * Tabs meet in the shared selector: a release writes it, each step compares it.
 */
#include "garage/GarageTab.h"

namespace game {

void GarageTab::onStep() {
    frame = gs(*this).selector == tab ? 1 : 0;
    animSpeed = 0;
}

void GarageTab::onMouseReleased() {
    GameState& s = gs(*this);
    s.selector = tab;
    s.iconosec = 0;
    s.seleccion = 0;
}

}  // namespace game
