// Level files: a readable, hand-editable text form of a level room. A header
// gives the room's settings, a legend maps one character to an object type
// (with an optional offset and transform), and the grid, in sections laid
// side by side, places one piece per 64 px cell. See data/levels/README.md.
//
// Checked at load, each error with its file and place: exactly one runner,
// a width above 0, only known object types and characters, and a top and
// bottom row of solid pieces, so that the player can leave the room only
// through its ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/registration.h"
#include "engine/room.h"

namespace game {

struct LevelParse {
    std::optional<eng::RoomData> room;  // set only when there are no errors
    std::vector<std::string> errors;    // "file:line:col: what"
};

// Parses and checks one level file's text; `file` names it in errors.
LevelParse parseLevel(std::string_view text, const std::string& file);

// The count a level is laid out to (its `tempo` and `offset` lines): beat k
// falls on step offset + k * stepsPerBeat(), counted from the first step in
// the room as the input scripts count.
struct LevelBeat {
    double tempo = 0;   // beats a minute
    double offset = 0;  // the step of beat 0
    double stepsPerBeat() const;
    // How far `step` is from the nearest beat, in steps (negative: early).
    double fromBeat(double step) const;
};
// Nothing for a room whose file gives no tempo.
std::optional<LevelBeat> levelBeat(const eng::RoomData& room);

}  // namespace game
