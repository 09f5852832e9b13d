#include "menus/object382.h"

namespace game {

namespace {
// Wide enough to cover the whole view from the room's origin.
constexpr double kDrawnScale = 40;
constexpr double kFramesPerStep = 2;
}  // namespace

void object382::describe(eng::TypeBuilder<object382>& b) {
    // Drawn above every control of the room.
    b.name("object382").sprite("S_OBJECT382").depth(-100000);
}

void object382::onCreate() {
    xscale = yscale = kDrawnScale;
    animSpeed = kFramesPerStep;
    gs(*this).mensajes = 1;
}

void object382::onAnimationEnd() {
    gs(*this).mensajes = 0;
    world().destroy(*this);
}

}  // namespace game
