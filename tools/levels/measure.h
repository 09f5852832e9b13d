// The difficulty of a level as a player's hands meet it, from its proof
// script: how far each decisive press may stray with the others on time, and
// how often the level is completed when every press strays by its own normal
// offset (a person's presses spread by about 2 steps each).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/levels/level_runs.h"

namespace levels {

// The proof script's run, kept for the measures: the worlds at regular steps
// and what decides the player's future now and then, so a changed run can
// start near its change and stop once it plays as the proof run again.
class ProofRun {
public:
    ProofRun(std::shared_ptr<const eng::GameDefinition> def, const std::string& room, std::vector<Tap> taps,
             std::vector<Steer> steers = {});
    // The run of `before`'s script with these taps instead, played on from
    // `before`'s last world ahead of the first change.
    ProofRun(const ProofRun& before, std::vector<Tap> taps);

    bool finishes() const { return result_.outcome == Outcome::Finished; }
    const RunResult& result() const { return result_; }
    const std::vector<Tap>& taps() const { return taps_; }
    const std::vector<Steer>& steers() const { return steers_; }
    // Whether the run with these taps and moves (the same as the proof's up
    // to a changed one) finishes.
    bool finishesWith(const std::vector<Tap>& taps) const { return finishesWith(taps, steers_); }
    bool finishesWith(const std::vector<Tap>& taps, std::vector<Steer> steers) const;

private:
    // Steps `run` on to the end, keeping the worlds and hashes on the way.
    void runOn(LevelRun run);
    // The last world kept before `step` is played.
    std::size_t checkpointBefore(std::int64_t step) const;

    std::vector<Tap> taps_;
    std::vector<Steer> steers_;  // by step
    RunResult result_;
    std::vector<LevelRun> checkpoints_;  // the world after every kEvery steps
    std::vector<std::uint64_t> hashes_;  // [k]: after step (k + 1) * kHashEvery
};

struct Window {
    Tap tap;                  // for a move, its step alone
    bool move = false;        // a pointer move rather than a press
    bool decisive = false;    // without it the level is not completed
    int early = 0, late = 0;  // steps it may come early or late, the others on time
};
// Every press, then every move. Shifts beyond `reach` steps are not tried.
std::vector<Window> windows(const ProofRun& proof, int reach = 15);

struct Rate {
    double sigma = 0;
    int runs = 0, finished = 0;
};
// Every press (with its release) and every move moved by its own rounded
// normal offset: a hand steering the star is as late or early as one pressing.
Rate completionRate(const ProofRun& proof, double sigma, int runs, std::uint64_t seed);

}  // namespace levels
