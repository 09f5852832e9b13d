/*
 * Zeroes telep[0], the shared slot TELEPORT_SYSTEM reads, on touching a teleport exit.
 */
#include "level/leftover/O_FLIPS.h"

#include "level/O_TELEPORT_SALIDA.h"

namespace game {

void O_FLIPS::describe(eng::TypeBuilder<O_FLIPS>& t) {
    t.name("O_FLIPS").sprite("S_FLIPS");
    t.collision(&O_FLIPS::onExit);
}

void O_FLIPS::onExit(O_TELEPORT_SALIDA&) { gs(*this).telep[0] = 0; }

}  // namespace game
