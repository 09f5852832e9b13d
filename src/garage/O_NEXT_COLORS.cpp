/*
 * Pages colorsitosxd[1] forward: a release adds one to a real value from 1 up, and the step turns
 * 5 into 1.
 */
#include "garage/O_NEXT_COLORS.h"

namespace game {

void O_NEXT_COLORS::onStep() {
    eng::Value& p = gs(*this).colorsitosxd[1];
    if (p == 5) p = 1;
}

void O_NEXT_COLORS::onMouseReleased() {
    eng::Value& p = gs(*this).colorsitosxd[1];
    if (p.isReal() && (p.real() > 1 || p == 1)) p = p.real() + 1;
}

}  // namespace game
