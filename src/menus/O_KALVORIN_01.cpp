/*
 * Runs `checkCode` in the code fields, then puts the enter buttons back to full scale.
 */
#include "menus/O_KALVORIN_01.h"

#include "menus/O_KALVORIN_03.h"

namespace game {

void O_KALVORIN_01::onMouseReleased() {
    world().forEach<O_KALVORIN_03>([](O_KALVORIN_03& field) { field.checkCode(); });
    world().forEach<O_KALVORIN_01>([](O_KALVORIN_01& b) { b.xscale = b.yscale = 1; });
}

}  // namespace game
