#include "core/quit.h"

#include "core/O_INICIO.h"
#include "core/rooms.h"
#include "engine/world.h"

namespace game {

// Decides by the current room's name, so only kFirstRoom skips the save.
void saveBeforeQuit(eng::World& w) {
    if (w.roomName() != kFirstRoom) w.saveState(kSaveSlot);
}

}  // namespace game
