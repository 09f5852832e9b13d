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

}  // namespace game
