/*
 * Ends a room's creation code, making the optional music object before the transition.
 */
#include "core/rooms.h"

#include "core/OPEN.h"
#include "core/O_MUSICA_MENUS.h"

namespace game {

void createRoomOpening(eng::World& w, bool withMenuMusic) {
    if (withMenuMusic) w.create<O_MUSICA_MENUS>(0, 0);
    w.create<OPEN>(0, 0);
}

}  // namespace game
