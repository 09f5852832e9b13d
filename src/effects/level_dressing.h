// Dresses a level room with its five tile layers, worked out from where the
// room's solid blocks stand: the far skyline that scrolls for parallax, faint
// outlines at mid distance, small details on the floors, and the ceiling
// lights that take the player's two colours; an animated background where
// the room places none; and each block's face by its solid neighbours.
// Deterministic: the same room always gets the same tiles.
#pragma once

#include "engine/room.h"

namespace game {

// The frame of a one-cell solid block's face: the sum of its solid sides
// (0 a block standing alone, 15 one inside a mass).
enum BlockSide : int { kSolidAbove = 1, kSolidRight = 2, kSolidBelow = 4, kSolidLeft = 8 };

// Adds the five tile layers to `room` (replacing any at those depths) and
// its animated background, and gives each one-cell block its face.
void dressLevelRoom(eng::RoomData& room);

}  // namespace game
