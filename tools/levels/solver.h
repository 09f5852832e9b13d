// The level solver: searches the presses and releases that take a level room
// from its first step to the finish, on in-memory copies of the world, in
// any mode. Time is cut into blocks of a few steps, and the touch is held or
// released for each block: depth first, each block keeping the last one's
// choice first, backing up from a death to the latest choice not yet tried,
// never going on from a play already met at that step (the player's place,
// speed and mode, rounded a little), nor from one the way itself met at an
// earlier step (a loop, as between two pads facing). The way is played three
// times at once, as found and with everything a margin early and late, and a
// block counts only when all three live through it. Then each press and each
// release of the way found is moved to the middle of the steps it may come on
// with the others where they are, as a player's hands would want it, and a
// press the level does without is left out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/levels/level_runs.h"

namespace levels {

struct SolverSettings {
    int block = 4;                                     // steps a choice lasts
    int margin = 2;                                    // the way must also pass with every change this late or early
    double seconds = 300;                              // the search gives up after this long
    bool centre = true;                                // tidy the way found (see tidied)
    int reach = 15;                                    // how far the centring looks either side, in steps
    std::function<void(const std::string&)> progress;  // a line now and then
};

struct SolveResult {
    bool found = false;
    std::vector<Tap> taps;
    std::int64_t finishStep = 0;
    std::int64_t steps = 0;  // steps run in the search
};

SolveResult solve(std::shared_ptr<const eng::GameDefinition> def, const std::string& room,
                  const SolverSettings& settings = {});

// Each tap in turn left out where the level is completed without it, or else
// its press and then its release moved to the middle of the steps it may come
// on with the others kept (within `reach` steps).
std::vector<Tap> tidied(std::shared_ptr<const eng::GameDefinition> def, const std::string& room, std::vector<Tap> taps,
                        int reach);

}  // namespace levels
