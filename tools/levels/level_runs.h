// Headless runs of one level room for the level tools: a script of taps
// (press at a step, release some steps later), played on an in-memory world
// from the level's first step, to a finish, a death or a step limit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/world.h"

namespace levels {

// A press at `step` (counted from the first step in the room, as the input
// scripts count) and its release `hold` steps later.
struct Tap {
    std::int64_t step = 0;
    int hold = 1;
    bool operator==(const Tap&) const = default;
};

enum class Outcome { Finished, Died, TimedOut };

struct RunResult {
    Outcome outcome = Outcome::TimedOut;
    std::int64_t step = 0;  // the step of the finish or the death
};

// Where the tools press: the middle of the screen, clear of the pause button.
constexpr double kPressX = 500, kPressY = 300;
// Well past any level's two minutes.
constexpr std::int64_t kStepLimit = 150 * 60;

// The input script of the taps, in the format of data/levels/*.input.
std::string writeScript(const std::vector<Tap>& taps, const std::string& heading);
// The presses of an input script and their releases; an error for anything
// else in it, a release with no press before it or a press never released.
struct ScriptTaps {
    std::vector<Tap> taps;
    std::string error;  // empty when good
};
ScriptTaps readScript(const std::string& path);

// A level room entered from a menu, played tap by tap.
class LevelRun {
public:
    LevelRun(std::shared_ptr<const eng::GameDefinition> def, const std::string& room);

    // Queues what the taps ask for in the coming step, then runs it.
    void step(const std::vector<Tap>& taps);
    // Runs the coming step with the touch held or not: a press where it
    // starts to be held, a release where it stops.
    void stepHeld(bool held);
    bool held() const { return held_; }
    // Steps until the finish, a death or `limit` (a step count).
    RunResult runTo(const std::vector<Tap>& taps, std::int64_t limit = kStepLimit);
    std::optional<Outcome> outcome() const;

    eng::World& world() { return world_; }
    std::int64_t stepCount() const { return world_.stepCount(); }

private:
    eng::World world_;
    std::string room_;
    bool held_ = false;
};

// The taps sorted by step, overlapping ones merged into one longer hold.
std::vector<Tap> normalised(std::vector<Tap> taps);

}  // namespace levels
