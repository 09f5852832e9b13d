#include "level/level_checks.h"

#include <cmath>

#include "level/mode_table.h"

namespace game {

namespace {

constexpr std::string_view kEntrance = "O_TELEPORT_ENTRADA";
constexpr std::string_view kExit = "O_TELEPORT_SALIDA";

// The column stands where the player touched the entrance and never moves,
// so only an exit placed in the entrance's own grid column, above or below
// it, is ever met.
bool columnReaches(const eng::PlacedInstance& entrance, const eng::PlacedInstance& exit, double cell) {
    return std::floor(entrance.x / cell) == std::floor(exit.x / cell);
}

}  // namespace

void checkLevelPieces(const eng::RoomData& room, double cell, std::vector<std::string>& errors) {
    for (const eng::PlacedInstance& p : room.instances) {
        if (const ModeRow* row = modeRowOfPortal(p.type); row && modeType(*row) == eng::kNoType) {
            errors.push_back(room.place(p) + ": " + p.type + " leads to " + std::string(row->mode) +
                             ", a mode the game does not have yet");
        }
        if (p.type != kEntrance) continue;
        bool reached = false;
        for (const eng::PlacedInstance& q : room.instances) {
            if (q.type == kExit && columnReaches(p, q, cell)) reached = true;
        }
        if (!reached) {
            errors.push_back(room.place(p) + ": no teleport exit (" + std::string(kExit) +
                             ") stands in this entrance's column, so the player would never come back");
        }
    }
}

}  // namespace game
