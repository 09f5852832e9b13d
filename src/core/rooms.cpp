#include "core/rooms.h"

#include "core/o_musica_menus.h"
#include "core/open.h"

namespace game {

void createRoomOpening(eng::World& w, bool withMenuMusic) {
    if (withMenuMusic) w.create<O_MUSICA_MENUS>(0, 0);
    w.create<OPEN>(0, 0);
}

}  // namespace game
