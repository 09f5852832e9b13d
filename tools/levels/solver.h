// The level solver: searches the taps that take a level room from its first
// step to the finish, on in-memory copies of the world. It runs with no input
// until the player dies, then tries a tap on each of the steps before the
// death; of the steps whose tap gets past it, it takes the middle one (so the
// script sits in the middle of each window, as a player's hands would want),
// and goes on from there. When no tap gets past a death it backs up and tries
// the next choice of the tap before.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/levels/level_runs.h"

namespace levels {

struct SolverSettings {
    std::vector<int> holds = {1};                      // how long a tap may be held, in steps
    int reach = 45;                                    // how many steps before a death a tap may go
    int choices = 3;                                   // taps tried per death before backing up
    std::int64_t budget = 4000;                        // deaths looked at in all before giving up
    std::function<void(const std::string&)> progress;  // a line per step forward
};

struct SolveResult {
    bool found = false;
    std::vector<Tap> taps;
    std::int64_t finishStep = 0;
    std::int64_t deaths = 0;  // the deaths looked at
};

SolveResult solve(std::shared_ptr<const eng::GameDefinition> def, const std::string& room,
                  const SolverSettings& settings = {});

}  // namespace levels
