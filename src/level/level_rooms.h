// The level rooms: which set each belongs to, its number and its level
// track, and the creation code every level room runs: it resets the run
// state and makes the level's standing objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"

namespace game {

enum class LevelSet { Nembra, Vantor, Room56, Vacio, Kalvorin, Vault };

struct LevelRoom {
    std::string name;
    LevelSet set;
    int number;  // the level's number in its set; 0 where it has none
};

// All 46 level rooms.
const std::vector<LevelRoom>& levelRooms();
// The row of a room name; nullptr for a room that is not a level room.
const LevelRoom* levelRoom(std::string_view name);

// The level track `musicakalvorin` a room sets: the Kalvorin level's number,
// 8 for the vault level and room56; 0 for none.
int levelTrack(const LevelRoom& r);

// The creation code of a level room.
void setUpLevelRoom(eng::World& w, const LevelRoom& r);

// Gives every level room the definition holds its creation code.
void registerLevelRoomCode(eng::GameDefinition& def);

// The showcases of the level pieces and of the vehicles: level rooms outside
// the room order.
inline constexpr std::string_view kShowcaseRoom = "LVL_PIEZAS";
inline constexpr std::string_view kModesShowcaseRoom = "LVL_MODOS";
// The vehicles' ground-level changes: every portal met at rest, on the floor
// and under the ceiling, with no input.
inline constexpr std::string_view kModesGroundRoom = "LVL_MODOS_SUELO";
// The 3D set's skins, in a level room of play style 3.
inline constexpr std::string_view kModesThreeDRoom = "LVL_MODOS_3D";
// The showcase of the vehicles that draw their own sprite.
inline constexpr std::string_view kSelfDrawnShowcaseRoom = "LVL_PROPIOS";
// The developer room: the practice, developer and leftover objects on a
// short stretch of level, also outside the room order.
inline constexpr std::string_view kDeveloperRoom = "LVL_DESARROLLO";

// The pause button's place in the overlay.
inline constexpr double kPauseButtonX = 850, kPauseButtonY = 30;

}  // namespace game
