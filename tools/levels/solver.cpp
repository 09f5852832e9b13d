#include "tools/levels/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <unordered_set>

#include "tools/levels/measure.h"
#include "tools/levels/play_state.h"

namespace levels {

namespace {

// Plays closer than this are one: a few pixels, half a pixel a step of speed.
constexpr Quanta kNear{2, 0.5, 10};
// Blocks between the worlds kept on the way, to go back to without a run from
// the start.
constexpr std::size_t kKeepEvery = 16;
// The script's play and the plays with taps moved.
constexpr std::size_t kPlays = 3;

// The plays the search keeps together: the script's, and others with each
// tap (press and release together) moved by its own offset of up to a margin
// either way, so a way found has room either side of every tap.
struct Play {
    std::vector<LevelRun> runs;
    std::vector<bool> done;  // finished: no longer stepped
};

class Search {
public:
    Search(std::shared_ptr<const eng::GameDefinition> def, const std::string& room, const SolverSettings& s)
        : s_(s), began_(std::chrono::steady_clock::now()) {
        const LevelRun start(std::move(def), room);
        for (std::size_t k = 0; k < (s.margin > 0 ? kPlays : 1); ++k) {
            start_.runs.push_back(start);
            start_.done.push_back(false);
        }
    }

    bool run() {
        Play cur = start_;
        bool atNode = true;  // cur stands at the start of block `at`
        std::size_t at = 0;
        for (;;) {
            if (timeUp()) return false;
            if (nodes_.size() == at) nodes_.push_back({false, 0});
            Node& n = nodes_[at];
            if (n.tried == 2) {  // both ways die or meet a play seen before: back up
                nodes_.pop_back();
                if (at == 0) return false;
                --at;
                while (path_.size() > at) pop();
                while (onPath_.size() > at) {
                    onPathSet_.erase(onPathSet_.find(onPath_.back()));
                    onPath_.pop_back();
                }
                if (kept_.size() > at / kKeepEvery + 1)
                    kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(at / kKeepEvery + 1), kept_.end());
                atNode = false;
                continue;
            }
            const bool held = (n.tried++ == 0) == n.first;
            if (!atNode) cur = restore(at);
            if (at % kKeepEvery == 0 && kept_.size() == at / kKeepEvery) kept_.push_back(cur);
            atNode = false;
            push(held);
            const std::optional<Outcome> end = runBlock(cur, at);
            if (end == Outcome::Finished) return true;
            // The script's play back where it stood earlier on this way
            // (pads throwing the run to and fro for ever): going round again
            // finds nothing the first time round did not.
            const std::uint64_t here = end ? 0 : loopKey(cur);
            if (end || onPathSet_.count(here) || !seen_.insert(key(cur, at + 1)).second) {
                pop();
                continue;
            }
            ++at;
            onPath_.push_back(here);
            onPathSet_.insert(here);
            atNode = true;
            if (cur.runs[0].stepCount() >= furthest_ + 600) {
                furthest_ = cur.runs[0].stepCount();
                if (s_.progress)
                    s_.progress("step " + std::to_string(furthest_) + " reached, " + std::to_string(steps_) +
                                " steps run, " + std::to_string(seen_.size()) + " plays seen");
            }
        }
    }

    // The choices as the script's taps: those of the first play, each tap
    // `margin` steps after its block's start.
    std::vector<Tap> taps() const {
        std::vector<Tap> out;
        for (const Run& r : taps_) {
            const std::size_t end = r.end == kOpen ? path_.size() : r.end;
            out.push_back({1 + static_cast<std::int64_t>(r.start) * s_.block + s_.margin,
                           static_cast<int>(end - r.start) * s_.block});
        }
        return out;
    }

    std::int64_t steps_ = 0;

private:
    struct Node {
        bool first;  // the choice tried first: the block before's
        int tried;
    };

    bool timeUp() const {
        if (steps_ % 256 != 0) return false;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began_;
        return spent.count() > s_.seconds;
    }

    static constexpr std::size_t kOpen = SIZE_MAX;
    struct Run {
        std::size_t start, end;  // blocks; end kOpen while held
    };

    void push(bool held) {
        if (held && (path_.empty() || !path_.back())) taps_.push_back({path_.size(), kOpen});
        if (!held && !path_.empty() && path_.back()) taps_.back().end = path_.size();
        path_.push_back(held);
    }
    void pop() {
        const bool held = path_.back();
        path_.pop_back();
        if (held && taps_.back().start == path_.size()) taps_.pop_back();
        if (!held && !taps_.empty() && taps_.back().end == path_.size()) taps_.back().end = kOpen;
    }

    // Tap i's offset in play k, from 0 to twice the margin: the margin in
    // the script's play, spread evenly over the others.
    std::int64_t offset(std::size_t k, std::size_t i) const {
        if (k == 0) return s_.margin;
        std::uint64_t h = (static_cast<std::uint64_t>(i) * kPlays + k) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return static_cast<std::int64_t>(h % static_cast<std::uint64_t>(2 * s_.margin + 1));
    }

    // Whether play k holds in `step` (only blocks before or at the step's are
    // read, as the offsets only delay).
    bool heldAt(std::size_t k, std::int64_t step) const {
        const std::int64_t reach = 2 * s_.margin;
        for (std::size_t i = taps_.size(); i-- > 0;) {
            const Run& r = taps_[i];
            const std::int64_t first = 1 + static_cast<std::int64_t>(r.start) * s_.block + offset(k, i);
            const std::int64_t last =
                r.end == kOpen ? INT64_MAX : static_cast<std::int64_t>(r.end) * s_.block + offset(k, i);
            if (first <= step && step <= last) return true;
            if (r.end != kOpen && static_cast<std::int64_t>(r.end) * s_.block + reach < step) return false;
        }
        return false;
    }

    // Block j of the path for every play: a death of any ends it, as does the
    // finish of the first (the script's).
    std::optional<Outcome> runBlock(Play& p, std::size_t j, bool known = false) {
        const std::int64_t first = 1 + static_cast<std::int64_t>(j) * s_.block;
        for (std::int64_t step = first; step < first + s_.block; ++step) {
            for (std::size_t k = 0; k < p.runs.size(); ++k) {
                if (p.done[k]) continue;
                LevelRun& run = p.runs[k];
                run.stepHeld(heldAt(k, step));
                ++steps_;
                if (known) continue;
                const std::optional<Outcome> o = run.outcome();
                if (o == Outcome::Finished) p.done[k] = true;
                if (o == Outcome::Died || (!o && run.stepCount() >= kStepLimit)) return Outcome::Died;
            }
            if (p.done[0]) return Outcome::Finished;
        }
        return std::nullopt;
    }

    // The plays at the start of block `at` on the current path.
    Play restore(std::size_t at) {
        const std::size_t from = at / kKeepEvery * kKeepEvery;
        Play p = kept_[from / kKeepEvery];
        for (std::size_t j = from; j < at; ++j) runBlock(p, j, true);
        return p;
    }

    std::uint64_t key(Play& p, std::size_t block) const {
        std::uint64_t h = static_cast<std::uint64_t>(block) * 0x9E3779B97F4A7C15ull;
        for (LevelRun& run : p.runs) {
            h ^= playSignature(run.world(), kNear) + (run.held() ? 1 : 0);
            h *= 1099511628211ull;
        }
        return h;
    }
    // The script's play alone, whatever the step: the others' taps move by
    // offsets of their own, so together they never come round the same.
    static std::uint64_t loopKey(Play& p) {
        return playSignature(p.runs[0].world(), kNear) + (p.runs[0].held() ? 1 : 0);
    }

    const SolverSettings& s_;
    Play start_;
    std::chrono::steady_clock::time_point began_;
    std::vector<bool> path_;   // held or not, each block so far
    std::vector<Run> taps_;    // the held runs of blocks in the path
    std::vector<Node> nodes_;  // the choices tried at each block so far
    std::vector<Play> kept_;   // [k]: the plays at the start of block k * kKeepEvery
    std::unordered_set<std::uint64_t> seen_;
    std::vector<std::uint64_t> onPath_;  // [j]: loopKey after block j of the path
    std::unordered_multiset<std::uint64_t> onPathSet_;
    std::int64_t furthest_ = 0;
};

// Taps apart from their neighbours (a tap touching the next would merge with it).
bool fits(const std::vector<Tap>& taps, std::size_t i, const Tap& t) {
    if (t.step < 1 || t.hold < 1) return false;
    if (i > 0 && t.step <= taps[i - 1].step + taps[i - 1].hold) return false;
    if (i + 1 < taps.size() && t.step + t.hold >= taps[i + 1].step) return false;
    return true;
}

}  // namespace

SolveResult solve(std::shared_ptr<const eng::GameDefinition> def, const std::string& room,
                  const SolverSettings& settings) {
    SolveResult r;
    // The widest margin that finds a way.
    for (SolverSettings s = settings; s.margin >= 0 && !r.found; --s.margin) {
        Search search(def, room, s);
        r.found = search.run();
        r.steps += search.steps_;
        if (r.found) r.taps = search.taps();
        if (!r.found && s.progress && s.margin > 0)
            s.progress("no way with taps " + std::to_string(s.margin) + " steps early or late; trying " +
                       std::to_string(s.margin - 1));
    }
    if (!r.found) return r;
    if (settings.centre) {
        if (settings.progress) settings.progress("found; leaving out presses not needed, the others mid-window");
        r.taps = tidied(def, room, r.taps, settings.reach);
    }
    // The script as it will be played, from the start.
    LevelRun check(std::move(def), room);
    const RunResult end = check.runTo(r.taps);
    r.found = end.outcome == Outcome::Finished;
    r.finishStep = end.step;
    return r;
}

std::vector<Tap> tidied(std::shared_ptr<const eng::GameDefinition> def, const std::string& room, std::vector<Tap> taps,
                        int reach) {
    taps = normalised(std::move(taps));
    ProofRun proof(def, room, taps);
    for (std::size_t i = 0; i < taps.size(); proof = ProofRun(proof, taps)) {
        if (!proof.finishes()) break;
        std::vector<Tap> without = taps;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        if (proof.finishesWith(without)) {  // a press the level does without
            taps = std::move(without);
            continue;
        }
        // How far one edge may move each way with everything else kept; then
        // it goes to the middle.
        auto centre = [&](auto moved) {
            auto farthest = [&](int sign) {
                int d = 0;
                for (; d < reach; ++d) {
                    std::vector<Tap> trial = taps;
                    trial[i] = moved(sign * (d + 1));
                    if (!fits(taps, i, trial[i]) || !proof.finishesWith(trial)) break;
                }
                return d;
            };
            const int early = farthest(-1), late = farthest(1);
            taps[i] = moved((late - early) / 2);
        };
        const Tap t = taps[i];
        centre([t](int d) { return Tap{t.step + d, t.hold - d}; });  // the press, the release kept
        const Tap p = taps[i];
        centre([p](int d) { return Tap{p.step, p.hold + d}; });  // the release
        ++i;
    }
    return taps;
}

}  // namespace levels
