/*
 * Plays a proof script once, keeping copies of the run and play signatures on the way, and uses
 * them to judge changed scripts cheaply. A changed script starts from the kept run ahead of its
 * first difference and stops early once its signature matches the proof's again. Both windows and
 * completionRate only build changed lists and ask finishesWith, which sorts and merges them
 * itself. Kept runs and hashes are found by index from the step number, so both must stay in step
 * with the two intervals below.
 */
#include "tools/levels/measure.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "tools/levels/play_state.h"

namespace levels {

namespace {
// A multiple of kHashEvery, so each kept run stands on a hashed step.
constexpr std::int64_t kEvery = 60;
// Compared only now and then, some way past the last change (an orb or pad
// the change met is armed again 30 steps later).
constexpr std::int64_t kHashEvery = 20;
constexpr std::int64_t kSettle = 40;

}  // namespace

namespace {
// Moves on the same step keep their given order, which is the order LevelRun::step queues them in.
std::vector<Steer> byStep(std::vector<Steer> steers) {
    std::stable_sort(steers.begin(), steers.end(), [](const Steer& a, const Steer& b) { return a.step < b.step; });
    return steers;
}

// The first step where two scripts differ and the last (kStepLimit and 0
// when they are the same).
std::pair<std::int64_t, std::int64_t> changedSteps(const std::vector<Tap>& a, const std::vector<Tap>& b,
                                                   const std::vector<Steer>& sa, const std::vector<Steer>& sb) {
    // Items are matched by value in both directions, so a shifted tap marks its old and its new
    // place. One of hold 5 moved from 100 to 110 gives first 100 and last 115.
    std::int64_t first = kStepLimit, last = 0;
    auto mark = [&](std::int64_t from, std::int64_t to) {
        first = std::min(first, from);
        last = std::max(last, to);
    };
    for (const Tap& t : a)
        if (std::find(b.begin(), b.end(), t) == b.end()) mark(t.step, t.step + t.hold);
    for (const Tap& t : b)
        if (std::find(a.begin(), a.end(), t) == a.end()) mark(t.step, t.step + t.hold);
    for (const Steer& m : sa)
        if (std::find(sb.begin(), sb.end(), m) == sb.end()) mark(m.step, m.step);
    for (const Steer& m : sb)
        if (std::find(sa.begin(), sa.end(), m) == sa.end()) mark(m.step, m.step);
    return {first, last};
}
}  // namespace

ProofRun::ProofRun(std::shared_ptr<const eng::GameDefinition> def, const std::string& room, std::vector<Tap> taps,
                   std::vector<Steer> steers)
    : taps_(normalised(std::move(taps))), steers_(byStep(std::move(steers))) {
    LevelRun run(std::move(def), room);
    // The run before any step is kept as entry 0, so there is a start even for a change in the
    // first steps.
    checkpoints_.push_back(run);
    runOn(std::move(run));
}

ProofRun::ProofRun(const ProofRun& before, std::vector<Tap> taps)
    : taps_(normalised(std::move(taps))), steers_(before.steers_) {
    const std::int64_t first = changedSteps(taps_, before.taps_, steers_, steers_).first;
    if (first == kStepLimit) {
        *this = before;
        return;
    }
    const std::size_t from = before.checkpointBefore(first);
    checkpoints_.assign(before.checkpoints_.begin(), before.checkpoints_.begin() + from + 1);
    // Keeps only the hashes up to the kept run's step: from = 2 stands at step 120 and keeps 6
    // hashes, for steps 20 to 120. More would shift the entries runOn adds after them.
    const auto hashed = std::min(before.hashes_.size(), static_cast<std::size_t>(from * kEvery / kHashEvery));
    hashes_.assign(before.hashes_.begin(), before.hashes_.begin() + hashed);
    // runOn takes its run by value, so the vector may grow while the copy is played.
    runOn(checkpoints_.back());
}

// The hash is stored before the outcome is read, but a run that has ended is not kept as a
// checkpoint. Without an end, result_ keeps its TimedOut default.
void ProofRun::runOn(LevelRun run) {
    while (run.stepCount() < kStepLimit) {
        run.step(taps_, steers_);
        if (run.stepCount() % kHashEvery == 0) hashes_.push_back(playSignature(run.world()));
        if (const auto o = run.outcome()) {
            result_ = {*o, run.stepCount()};
            break;
        }
        if (run.stepCount() % kEvery == 0) checkpoints_.push_back(run);
    }
}

// Entry i stands after step i * kEvery. Step 120 gives entry 1 (after step 60), while step 121
// gives entry 2, whose next step is 121. The clamp covers changes past the last kept run.
std::size_t ProofRun::checkpointBefore(std::int64_t step) const {
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>((step - 1) / kEvery, 0, static_cast<std::int64_t>(checkpoints_.size()) - 1));
}

bool ProofRun::finishesWith(const std::vector<Tap>& changed, std::vector<Steer> changedSteers) const {
    const std::vector<Tap> taps = normalised(changed);
    const std::vector<Steer> steers = byStep(std::move(changedSteers));
    const auto [first, last] = changedSteps(taps, taps_, steers, steers_);
    if (first == kStepLimit) return finishes();
    LevelRun run = checkpoints_[checkpointBefore(first)];
    while (run.stepCount() < kStepLimit) {
        run.step(taps, steers);
        if (const auto o = run.outcome()) return *o == Outcome::Finished;
        // Past every change and the same play as the proof's: the same end.
        const auto k = static_cast<std::size_t>(run.stepCount() / kHashEvery - 1);
        // With the last change at step 100, the first comparison is at step 160, against
        // hashes_[7]. Before step 20 k wraps round to a huge value, which the size test rejects.
        if (run.stepCount() > last + kSettle && run.stepCount() % kHashEvery == 0 && k < hashes_.size() &&
            playSignature(run.world()) == hashes_[k])
            return finishes();
    }
    return false;
}

namespace {

Tap tapOf(const Tap& t) { return t; }
// A move has no hold; its window carries the step and the default place.
Tap tapOf(const Steer& m) { return {m.step, 0}; }

// The windows of a proof's presses or its moves: `finishes` plays the proof
// with the list of them changed.
template <typename Item, typename Finishes>
void addWindows(std::vector<Window>& out, const std::vector<Item>& items, int reach, bool move, Finishes finishes) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        Window w{tapOf(items[i]), move};
        std::vector<Item> changed = items;
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(i));
        // If the level finishes without the item, both margins stay 0 and no shifts are played.
        w.decisive = !finishes(changed);
        // Counts unbroken success outwards: if shifts of 1 to 4 finish and 5 fails, the answer is
        // 4, even if 6 would finish. A tap keeps its hold, so its release shifts with it.
        auto farthest = [&](int sign) {
            int d = 0;
            for (; d < reach; ++d) {
                std::vector<Item> shifted = items;
                shifted[i].step += sign * (d + 1);
                if (shifted[i].step < 1 || !finishes(shifted)) break;
            }
            return d;
        };
        if (w.decisive) {
            w.early = farthest(-1);
            w.late = farthest(1);
        }
        out.push_back(w);
    }
}

}  // namespace

std::vector<Window> windows(const ProofRun& proof, int reach) {
    std::vector<Window> out;
    addWindows(out, proof.taps(), reach, false, [&](const std::vector<Tap>& t) { return proof.finishesWith(t); });
    addWindows(out, proof.steers(), reach, true,
               [&](const std::vector<Steer>& s) { return proof.finishesWith(proof.taps(), s); });
    return out;
}

// One seeded generator runs through all the runs, drawing for the taps first and then the moves,
// so changing that order changes the rate for a given seed. sigma must be above 0, as
// std::normal_distribution requires.
Rate completionRate(const ProofRun& proof, double sigma, int runs, std::uint64_t seed) {
    Rate r{sigma, runs, 0};
    std::mt19937_64 random(seed);
    std::normal_distribution<double> offset(0.0, sigma);
    for (int n = 0; n < runs; ++n) {
        std::vector<Tap> moved = proof.taps();
        // Steps count from 1, so earlier results are raised to it: step 3 with an offset of -4.4
        // becomes 1. Presses pushed together are merged in finishesWith.
        for (Tap& t : moved) t.step = std::max<std::int64_t>(1, t.step + std::llround(offset(random)));
        std::vector<Steer> steered = proof.steers();
        for (Steer& m : steered) m.step = std::max<std::int64_t>(1, m.step + std::llround(offset(random)));
        if (proof.finishesWith(moved, std::move(steered))) ++r.finished;
    }
    return r;
}

}  // namespace levels
