// Checks of the pieces a level places, beyond the grid's own: a mode portal
// whose mode the game does not have yet, and a teleport entrance whose column
// could reach no exit. Each error names the piece's file and place.
#pragma once

#include <string>
#include <vector>

#include "engine/room.h"

namespace game {

// Appends "file:line:col: what" for every piece that fails; `cell` is the
// level's grid size in px.
void checkLevelPieces(const eng::RoomData& room, double cell, std::vector<std::string>& errors);

}  // namespace game
