/*
 * A release on page 1 leaves 0, which colourPage rejects until the next step makes it 4.
 */
#include "garage/O_BACK_COLORS.h"

namespace game {

void O_BACK_COLORS::onStep() {
    eng::Value& p = gs(*this).colorsitosxd[1];
    if (p == 0) p = 4;
}

void O_BACK_COLORS::onMouseReleased() {
    eng::Value& p = gs(*this).colorsitosxd[1];
    if (!p.isReal()) return;
    p = (p.real() < 4 || p == 4) ? eng::Value(p.real() - 1) : eng::Value(4);
}

}  // namespace game
