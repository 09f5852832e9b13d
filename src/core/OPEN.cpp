#include "core/OPEN.h"

#include "core/O_CARGA_XD.h"

namespace game {

namespace {
// Wide enough to cover the whole view from the room's origin.
constexpr double kDrawnScale = 30;
constexpr double kFramesPerStep = 2;
}  // namespace

void OPEN::describe(eng::TypeBuilder<OPEN>& b) {
    // Drawn above every control of the room.
    b.name("OPEN").sprite("S_OPEN").depth(-100000);
    b.collision(&OPEN::touchFreeze);
}

void OPEN::onCreate() {
    gs(*this).mensajes = 1;
    xscale = yscale = kDrawnScale;
    animSpeed = kFramesPerStep;
}

void OPEN::onAnimationEnd() { finish(); }

void OPEN::touchFreeze(O_CARGA_XD&) { finish(); }

void OPEN::finish() {
    gs(*this).mensajes = 0;
    world().destroy(*this);
}

}  // namespace game
