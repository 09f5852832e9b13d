// The input script: a text file of timed input events that drives a run
// (headless tests, recorded sessions). One event per line, "STEP EVENT ARGS".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"

namespace platform {

enum class ScriptEventKind : std::uint8_t {
    Press,
    Release,
    Move,  // the mouse's left button (pointer 0)
    RightPress,
    RightRelease,
    TouchDown,
    TouchMove,
    TouchUp,
    KeyDown,
    KeyUp,
    Text,
    Tap,        // press at an instance's drawn centre, release next step
    FrameRate,  // what the headless clock reads from this step on (in x)
    Quit,
};

struct ScriptEvent {
    int line = 0;  // 1-based line in the file, for messages
    std::int64_t step = 0;
    ScriptEventKind kind = ScriptEventKind::Quit;
    int pointer = 0;
    double x = 0, y = 0;
    eng::Key key = eng::Key::None;
    std::string text;  // typed characters, or the object type of a tap
};

struct ScriptParseResult {
    std::vector<ScriptEvent> events;  // in file order, steps never decreasing
    std::string error;                // "line N: ..." for the first bad line; empty when good
};

ScriptParseResult parseInputScript(std::string_view source);

// Key names of the script: escape, backspace (the Back key), enter, space,
// a to z. Key::None for any other name.
eng::Key keyFromName(std::string_view name);

}  // namespace platform
