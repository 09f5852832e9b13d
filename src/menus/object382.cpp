#include "menus/object382.h"

namespace game {

void object382::describe(eng::TypeBuilder<object382>& b) {
    // Drawn above every control of the room.
    b.name("object382").sprite("S_OBJECT382").depth(-100000);
}

void object382::onCreate() {
    xscale = yscale = 40;
    animSpeed = 2;
    gs(*this).mensajes = 1;
}

void object382::onAnimationEnd() {
    gs(*this).mensajes = 0;
    world().destroy(*this);
}

}  // namespace game
