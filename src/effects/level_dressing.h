// Dresses a level room with its five tile layers, worked out from where the
// room's solid blocks stand: the far skyline that scrolls for parallax, faint
// pillars and details on the floors, and the accent panels that take the
// player's two colours. Deterministic: the same room always gets the same
// tiles.
#pragma once

#include "engine/room.h"

namespace game {

// Adds the five tile layers to `room` (replacing any at those depths).
void dressLevelRoom(eng::RoomData& room);

}  // namespace game
