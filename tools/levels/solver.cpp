#include "tools/levels/solver.h"

#include <algorithm>
#include <deque>

namespace levels {

namespace {

struct Candidate {
    Tap tap;
    std::int64_t reached = 0;  // where its run ended
    bool finished = false;
};

class Search {
public:
    Search(const SolverSettings& s) : s_(s) {}

    // `from` has played `plan_` up to its step; new taps come after `earliest`.
    bool go(const LevelRun& from, std::int64_t earliest) {
        // Run on with no new tap, keeping the last `reach` steps' worlds.
        std::deque<LevelRun> recent;
        LevelRun cur = from;
        std::optional<Outcome> end;
        while (!end && cur.stepCount() < kStepLimit) {
            if (cur.stepCount() + 1 >= earliest) {
                recent.push_back(cur);
                if (static_cast<int>(recent.size()) > s_.reach) recent.pop_front();
            }
            cur.step(plan_);
            end = cur.outcome();
        }
        if (end == Outcome::Finished) {
            finishStep_ = cur.stepCount();
            return true;
        }
        if (!end || ++deaths_ > s_.budget) return false;
        const std::int64_t death = cur.stepCount();

        // Each step before the death, each hold: how far does that tap get?
        std::vector<Candidate> tried;
        std::int64_t best = 0;
        for (const LevelRun& base : recent) {
            for (int hold : s_.holds) {
                Candidate c{{base.stepCount() + 1, hold}, 0, false};
                LevelRun run = base;
                plan_.push_back(c.tap);
                const RunResult r = run.runTo(plan_, std::min(kStepLimit, death + 600));
                plan_.pop_back();
                c.finished = r.outcome == Outcome::Finished;
                c.reached = c.finished ? kStepLimit + 1 : r.step;
                best = std::max(best, c.reached);
                tried.push_back(c);
            }
        }
        if (best <= death) return false;

        // Runs of neighbouring steps that get as far as the best (a few
        // steps' slack for a later landing), longest first; the middle of each.
        std::vector<std::pair<std::size_t, Candidate>> spans;  // length, middle
        for (int hold : s_.holds) {
            std::vector<Candidate> span;
            auto close = [&] {
                if (!span.empty()) spans.emplace_back(span.size(), span[span.size() / 2]);
                span.clear();
            };
            for (const Candidate& c : tried) {
                if (c.tap.hold != hold) continue;
                if (c.reached >= best - 5 && c.reached > death)
                    span.push_back(c);
                else
                    close();
            }
            close();
        }
        std::stable_sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Candidate> order;
        for (const auto& span : spans)
            if (static_cast<int>(order.size()) < s_.choices) order.push_back(span.second);

        for (const Candidate& c : order) {
            // Back to the world of the step before the tap, from `from`.
            LevelRun base = from;
            while (base.stepCount() + 1 < c.tap.step) base.step(plan_);
            plan_.push_back(c.tap);
            if (s_.progress)
                s_.progress("tap at " + std::to_string(c.tap.step) + " held " + std::to_string(c.tap.hold) +
                            ": past the death at " + std::to_string(death));
            if (go(base, c.tap.step + c.tap.hold + 1)) return true;
            plan_.pop_back();
            if (deaths_ > s_.budget) return false;
        }
        return false;
    }

    std::vector<Tap> plan_;
    std::int64_t finishStep_ = 0;
    std::int64_t deaths_ = 0;

private:
    const SolverSettings& s_;
};

}  // namespace

SolveResult solve(std::shared_ptr<const eng::GameDefinition> def, const std::string& room,
                  const SolverSettings& settings) {
    Search search(settings);
    const LevelRun start(std::move(def), room);
    SolveResult r;
    r.found = search.go(start, 1);
    r.deaths = search.deaths_;
    if (r.found) {
        r.taps = search.plan_;
        r.finishStep = search.finishStep_;
    }
    return r;
}

}  // namespace levels
