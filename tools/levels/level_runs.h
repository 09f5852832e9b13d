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

// Where the tools press: the middle of the screen, clear of the pause button.
constexpr double kPressX = 500, kPressY = 300;

// A press at `step` (counted from the first step in the room, as the input
// scripts count) and its release `hold` steps later, at one place.
struct Tap {
    std::int64_t step = 0;
    int hold = 1;
    double x = kPressX, y = kPressY;
    bool operator==(const Tap&) const = default;
};

// The pointer moved at `step` without a press: the star steers by its height.
struct Steer {
    std::int64_t step = 0;
    double x = kPressX, y = kPressY;
    bool operator==(const Steer&) const = default;
};

enum class Outcome { Finished, Died, TimedOut };

struct RunResult {
    Outcome outcome = Outcome::TimedOut;
    std::int64_t step = 0;  // the step of the finish or the death
};

// Well past any level's two minutes.
constexpr std::int64_t kStepLimit = 150 * 60;

// The input script of the taps, in the format of data/levels/*.input.
std::string writeScript(const std::vector<Tap>& taps, const std::string& heading);
// The presses of an input script with their releases, and its pointer moves;
// an error for anything else in it, a release with no press before it or
// away from it, a press never released, or a move on the step of a press or
// a release (the tools could not keep their order).
struct ScriptTaps {
    std::vector<Tap> taps;
    std::vector<Steer> steers;  // by step
    std::string error;          // empty when good
};
ScriptTaps readScript(const std::string& path);

// A level room entered from a menu, played tap by tap.
class LevelRun {
public:
    LevelRun(std::shared_ptr<const eng::GameDefinition> def, const std::string& room);

    // Queues what the taps and moves ask for in the coming step (the moves
    // first), then runs it.
    void step(const std::vector<Tap>& taps, const std::vector<Steer>& steers = {});
    // Runs the coming step with the touch held or not: a press where it
    // starts to be held, a release where it stops, both at (x, y).
    void stepHeld(bool held, double x = kPressX, double y = kPressY);
    bool held() const { return held_; }
    // Steps until the finish, a death or `limit` (a step count).
    RunResult runTo(const std::vector<Tap>& taps, std::int64_t limit = kStepLimit,
                    const std::vector<Steer>& steers = {});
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
