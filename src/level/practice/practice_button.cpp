/*
 * Recomputes the button's place from the view each step, so it follows a view that moves or
 * changes size.
 */
#include "level/practice/practice_button.h"

namespace game {

void PracticeButton::onStep() {
    const eng::View& v = world().view();
    // With widthDivisor 2.56 and a view 1280 wide, the button stands 500 from the left edge.
    x = v.x + v.w / widthDivisor;
    y = v.y + v.h / heightDivisor;
}

}  // namespace game
