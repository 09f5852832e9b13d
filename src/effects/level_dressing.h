// Dresses a level room with its five tile layers, worked out from where the
// room's solid blocks stand: the far skyline that scrolls for parallax, faint
// outlines at mid distance, small details on the floors, and the ceiling
// lights that take the player's two colours; and an animated background
// where the room places none. Deterministic: the same room always gets the
// same tiles.
#pragma once

#include "engine/room.h"

namespace game {

// Adds the five tile layers to `room` (replacing any at those depths) and
// its animated background.
void dressLevelRoom(eng::RoomData& room);

}  // namespace game
