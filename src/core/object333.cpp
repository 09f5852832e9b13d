/*
 * Writes the whole state to kSaveSlot on creation, so values meant for the save must be assigned
 * before then. Afterwards only its scale changes: 0.8 while held, back to 0.75 on leave or
 * release.
 */
#include "core/object333.h"

#include "core/O_INICIO.h"

namespace game {

namespace {
constexpr double kRestScale = 0.75;
constexpr double kHeldScale = 0.8;
}  // namespace

void object333::describe(eng::TypeBuilder<object333>& b) { b.name("object333").sprite("S_OBJECT333"); }

void object333::onCreate() {
    xscale = yscale = kRestScale;
    world().saveState(kSaveSlot);
}

void object333::onStep() { world().showCursor(true); }

void object333::onMouseHeld() { xscale = yscale = kHeldScale; }

void object333::onMouseLeave() { xscale = yscale = kRestScale; }

void object333::onGlobalMouseReleased() { xscale = yscale = kRestScale; }

}  // namespace game
