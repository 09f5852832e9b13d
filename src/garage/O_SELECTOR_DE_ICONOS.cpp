/*
 * Places the selection frame from seleccion[0], which counts slots from 1: value 14 is slot 13,
 * column 1 of row 1, at 504, 668.
 */
#include "garage/O_SELECTOR_DE_ICONOS.h"

#include "garage/garage_grid.h"

namespace game {

void O_SELECTOR_DE_ICONOS::onStep() {
    const eng::Value& v = gs(*this).seleccion[0];
    if (v == 0) {
        x = kParkedX;
        y = kParkedY;
    } else if (std::optional<int> s = wholeNumberIn(v, 1, kGridSlots)) {
        const SlotPoint p = slotPoint(*s - 1);
        x = p.x;
        y = p.y;
    }
}

}  // namespace game
