// The runner's path through a level room under an input script, step by
// step: for placing pieces where the player really is on each beat.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/levels/level_runs.h"

namespace levels {

// Where the player is after one step. With no player (a death, a finish or
// a mode change between objects) the row is `alive` false and says no more.
struct TraceRow {
    std::int64_t step = 0;
    bool alive = false;
    bool held = false;
    double x = 0, y = 0, vspeed = 0;
    std::string mode;   // the mode object's type
    int gravity = 1;    // 1 ground below, -1 above
    bool left = false;  // running leftward
};

struct Trace {
    std::vector<TraceRow> rows;  // one a step, from step 1
    RunResult result;
};

// Plays the taps and moves from the level's first step to its finish, a
// death or `limit` steps.
Trace traceRun(std::shared_ptr<const eng::GameDefinition> def, const std::string& room, const std::vector<Tap>& taps,
               const std::vector<Steer>& steers = {}, std::int64_t limit = kStepLimit);

// One row as the trace tool prints it: step, x, y, vspeed, mode, gravity,
// direction, touch.
std::string formatRow(const TraceRow& row);

}  // namespace levels
