#include "core/quit.h"

#include "core/o_inicio.h"
#include "core/rooms.h"
#include "engine/world.h"

namespace game {

void saveBeforeQuit(eng::World& w) {
    if (w.roomName() != kFirstRoom) w.saveState(kSaveSlot);
}

}  // namespace game
