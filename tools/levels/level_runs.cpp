#include "tools/levels/level_runs.h"

#include <algorithm>
#include <fstream>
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
    for (const Tap& t : normalised(taps)) {
        out << t.step << " press " << kPressX << " " << kPressY << "\n";
        out << t.step + t.hold << " release " << kPressX << " " << kPressY << "\n";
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
    std::int64_t pressed = -1;  // the open press's step
    for (const platform::ScriptEvent& e : parsed.events) {
        const std::string where = path + ": line " + std::to_string(e.line) + ": ";
        if (e.kind == platform::ScriptEventKind::Press && pressed < 0) {
            pressed = e.step;
        } else if (e.kind == platform::ScriptEventKind::Release && pressed >= 0 && e.step > pressed) {
            r.taps.push_back({pressed, static_cast<int>(e.step - pressed)});
            pressed = -1;
        } else {
            r.error = where + "only presses, each released a step or more later, can be measured";
            return r;
        }
    }
    if (pressed >= 0) r.error = path + ": the last press is never released";
    return r;
}

std::vector<Tap> normalised(std::vector<Tap> taps) {
    std::sort(taps.begin(), taps.end(), [](const Tap& a, const Tap& b) { return a.step < b.step; });
    std::vector<Tap> out;
    for (Tap t : taps) {
        t.hold = std::max(t.hold, 1);
        if (!out.empty() && t.step <= out.back().step + out.back().hold) {
            Tap& last = out.back();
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

void LevelRun::step(const std::vector<Tap>& taps) {
    const std::int64_t next = world_.stepCount() + 1;
    // The last tap pressed at or before the coming step.
    auto it = std::upper_bound(taps.begin(), taps.end(), next, [](std::int64_t s, const Tap& t) { return s < t.step; });
    stepHeld(it != taps.begin() && next < (it - 1)->step + (it - 1)->hold);
}

void LevelRun::stepHeld(bool held) {
    if (held != held_) {
        eng::InputEvent e;
        e.x = kPressX;
        e.y = kPressY;
        e.kind = held ? eng::InputEventKind::PointerDown : eng::InputEventKind::PointerUp;
        world_.queueInput(e);
        held_ = held;
    }
    world_.step();
}

std::optional<Outcome> LevelRun::outcome() const {
    // The end gate leaves the room at once; a finish makes the completion object.
    if (world_.roomName() != room_ || world_.exists<game::O_GG>()) return Outcome::Finished;
    if (world_.exists<game::O_MUERTE_01>()) return Outcome::Died;
    return std::nullopt;
}

RunResult LevelRun::runTo(const std::vector<Tap>& taps, std::int64_t limit) {
    while (world_.stepCount() < limit) {
        step(taps);
        if (const auto o = outcome()) return {*o, world_.stepCount()};
    }
    return {Outcome::TimedOut, world_.stepCount()};
}

}  // namespace levels
