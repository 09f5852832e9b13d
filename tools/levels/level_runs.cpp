/*
 * Turns input scripts into lists of taps and pointer moves, turns taps back into scripts, and
 * plays both lists on a world one step at a time. LevelRun looks up what the coming step asks for,
 * queues the pointer events, steps the world and then reads the end from the room's name and
 * objects. The lookup is a binary search, so taps must be sorted and apart, as normalised leaves
 * them, and moves sorted by step; runTo passes on its lists as given.
 */
#include "tools/levels/level_runs.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/defaults.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "platform/input_script.h"

namespace levels {

std::string writeScript(const std::vector<Tap>& taps, const std::string& heading) {
    std::ostringstream out;
    std::istringstream lines(heading);
    for (std::string line; std::getline(lines, line);) out << "# " << line << "\n";
    out << "\n";
    // Merging first keeps press and release lines alternating. A tap at step 10 held 5 gives a
    // press at 10 and a release at 15.
    for (const Tap& t : normalised(taps)) {
        out << t.step << " press " << t.x << " " << t.y << "\n";
        out << t.step + t.hold << " release " << t.x << " " << t.y << "\n";
    }
    return out.str();
}

ScriptTaps readScript(const std::string& path) {
    ScriptTaps r;
    std::ifstream in(path);
    if (!in) {
        r.error = path + ": cannot be read";
        return r;
    }
    std::stringstream text;
    text << in.rdbuf();
    const platform::ScriptParseResult parsed = platform::parseInputScript(text.str());
    if (!parsed.error.empty()) {
        r.error = path + ": " + parsed.error;
        return r;
    }
    std::optional<Tap> open;  // the press not yet released
    for (const platform::ScriptEvent& e : parsed.events) {
        const std::string where = path + ": line " + std::to_string(e.line) + ": ";
        using Kind = platform::ScriptEventKind;
        // With no press or release yet these are -1. While a press is open, lastReleaseStep still
        // refers to the tap before it, so a move during a hold is accepted on a step after the
        // press.
        const std::int64_t lastPressStep = open ? open->step : r.taps.empty() ? -1 : r.taps.back().step;
        const std::int64_t lastReleaseStep = r.taps.empty() ? -1 : r.taps.back().step + r.taps.back().hold;
        const bool afterMove = !r.steers.empty() && r.steers.back().step == e.step;
        if (e.kind == Kind::Press && !open && !afterMove) {
            open = Tap{e.step, 0, e.x, e.y};
        } else if (e.kind == Kind::Release && open && !afterMove && e.step > open->step && e.x == open->x &&
                   e.y == open->y) {
            // At least 1, as the release had to come on a later step than the press.
            open->hold = static_cast<int>(e.step - open->step);
            r.taps.push_back(*open);
            open.reset();
        } else if (e.kind == Kind::Move && e.step != lastPressStep && e.step != lastReleaseStep) {
            r.steers.push_back({e.step, e.x, e.y});
        } else {
            r.error = where +
                      "only presses, each released a step or more later at its place, and moves on steps of "
                      "their own can be measured";
            return r;
        }
    }
    if (open) r.error = path + ": the last press is never released";
    return r;
}

// The first tap of a merged group gives the place of the whole hold.
std::vector<Tap> normalised(std::vector<Tap> taps) {
    std::sort(taps.begin(), taps.end(), [](const Tap& a, const Tap& b) { return a.step < b.step; });
    std::vector<Tap> out;
    for (Tap t : taps) {
        t.hold = std::max(t.hold, 1);
        // Touching taps merge too, since a step is either held or not and no release would show
        // between them: 10 held 5 and 15 held 3 become 10 held 8.
        if (!out.empty() && t.step <= out.back().step + out.back().hold) {
            Tap& last = out.back();
            // The later of the two ends counts, so a tap lying inside a longer one does not
            // shorten it.
            last.hold = static_cast<int>(std::max(last.step + last.hold, t.step + t.hold) - last.step);
        } else {
            out.push_back(t);
        }
    }
    return out;
}

LevelRun::LevelRun(std::shared_ptr<const eng::GameDefinition> def, const std::string& room)
    : world_(std::move(def), 1), room_(room) {
    game::prepareDirectStart(world_);
    world_.start(room_);
}

void LevelRun::step(const std::vector<Tap>& taps, const std::vector<Steer>& steers) {
    // The step about to run; stepCount() counts those already run.
    const std::int64_t next = world_.stepCount() + 1;
    auto s = std::lower_bound(steers.begin(), steers.end(), next,
                              [](const Steer& m, std::int64_t step) { return m.step < step; });
    for (; s != steers.end() && s->step == next; ++s) {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::PointerMove;
        e.x = s->x;
        e.y = s->y;
        world_.queueInput(e);
    }
    // The last tap pressed at or before the coming step.
    auto it = std::upper_bound(taps.begin(), taps.end(), next, [](std::int64_t s, const Tap& t) { return s < t.step; });
    if (it == taps.begin()) return stepHeld(false);
    const Tap& t = *(it - 1);
    // The hold covers t.step up to but not including t.step + t.hold, so the release is queued on
    // the very step writeScript names.
    stepHeld(next < t.step + t.hold, t.x, t.y);
}

void LevelRun::stepHeld(bool held, double x, double y) {
    // Events are queued on changes only. held_ is copied with the run, so a copy taken in mid-hold
    // goes on without a second press.
    if (held != held_) {
        eng::InputEvent e;
        e.x = x;
        e.y = y;
        e.kind = held ? eng::InputEventKind::PointerDown : eng::InputEventKind::PointerUp;
        world_.queueInput(e);
        held_ = held;
    }
    world_.step();
}

// The finish is tested first and wins if a step brings both ends.
std::optional<Outcome> LevelRun::outcome() const {
    // The end gate leaves the room at once; a finish makes the completion object.
    if (world_.roomName() != room_ || world_.exists<game::O_GG>()) return Outcome::Finished;
    if (world_.exists<game::O_MUERTE_01>()) return Outcome::Died;
    return std::nullopt;
}

// The limit is a total counted from the room's start, not a number of further steps.
RunResult LevelRun::runTo(const std::vector<Tap>& taps, std::int64_t limit, const std::vector<Steer>& steers) {
    while (world_.stepCount() < limit) {
        step(taps, steers);
        if (const auto o = outcome()) return {*o, world_.stepCount()};
    }
    return {Outcome::TimedOut, world_.stepCount()};
}

}  // namespace levels
