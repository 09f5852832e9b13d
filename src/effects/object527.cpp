/*
 * Sets the animation speed at creation and destroys the instance when the animation ends.
 */
#include "effects/object527.h"

namespace game {

void object527::describe(eng::TypeBuilder<object527>& t) {
    t.name("object527").number(527).sprite("S_OBJECT527").depth(-15);
}

void object527::onCreate() { animSpeed = 1; }

void object527::onAnimationEnd() { world().destroy(*this); }

}  // namespace game
