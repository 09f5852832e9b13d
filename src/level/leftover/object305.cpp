/*
 * Sends spike and block collisions to one shared helper that removes both sides.
 */
#include "level/leftover/object305.h"

#include "level/O_BLOQUE_SOLIDO.h"
#include "level/O_PELIGRO_01.h"

namespace game {

void object305::describe(eng::TypeBuilder<object305>& t) {
    t.name("object305").sprite("S_OBJECT305");
    t.collision(&object305::onSpike);
    t.collision(&object305::onBlock);
}

void object305::onSpike(O_PELIGRO_01& spike) { breakWith(spike); }
void object305::onBlock(O_BLOQUE_SOLIDO& block) { breakWith(block); }

// Takes the base Instance, so another breakable type needs only its own collision handler that
// calls this.
void object305::breakWith(eng::Instance& piece) {
    eng::World& w = world();
    w.destroy(piece);
    w.destroy(*this);
}

}  // namespace game
