// Command-line parsing and the help text.
#include "platform/options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// Accepts a value only when the whole string is one number in the range of T. from_chars stops at
// the first character it cannot use, so the end pointer has to be compared too: "12x" parses as 12
// but stops early and is refused. It skips no spaces and takes no plus sign, and with an unsigned
// T a minus sign fails as well. After a false return, out may already have been written.
template <class T>
bool parseInteger(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// The size test has to come first: with a shorter s the subtraction would wrap round and substr
// would throw. The comparison is case-sensitive, so "a.PNG" does not end in ".png".
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

// A raw string literal, so quotes and backslashes in the text print as they stand; the text must
// not contain a closing parenthesis directly followed by a double quote, which would end it. The
// pointer stays valid for the whole run and must not be freed.
const char* helpText() {
    return R"(Usage: kalvorin [OPTION]...
Runs the game in a window, or with --headless without display or sound.

Options:
  --headless             run with no window and no sound device, as fast as
                         possible; the same input and seed always give the
                         same run
  --steps N              stop after N steps (60 steps are one second);
                         without it a run goes on until the game or the
                         input script quits
  --seed N               seed of the game's random source (default 0)
  --save-dir DIR         folder of the save slots (default
                         $XDG_DATA_HOME/kalvorin, else ~/.local/share/kalvorin)
  --input FILE           play the input script FILE (format below)
  --report FILE          write a JSON report to FILE at the end of the run
  --screenshot STEP:FILE.png
                         save a PNG of the picture drawn in step STEP
                         (repeatable; works headless)
  --room NAME            start in room NAME instead of the first room, with
                         the first-start values and as if entered from a
                         menu (the saved slot is not read; without --save-dir
                         saves go to a temporary folder removed at exit)
  --mute                 play no sound
  --fullscreen           start in fullscreen
  --dev                  turn on the developer keys
  --help                 show this text and exit

Steps are numbered from 1, as in the report: --steps 600 runs steps 1 to 600.

Input script: one event per line, "STEP EVENT ARGS"; "#" starts a comment.
Events of STEP (1 or more) count in step STEP; steps must not decrease. Coordinates are screen
overlay units, X from 0 to 1024 and Y from 0 to 575, whatever the window size.
  press X Y              left mouse button down at (X, Y) (pointer 0)
  release X Y            left mouse button up at (X, Y)
  move X Y               mouse moves to (X, Y)
  rpress X Y             right mouse button down
  rrelease X Y           right mouse button up
  touch-down ID X Y      touch point ID (0 to 9; 0 is also the mouse) down
  touch-move ID X Y      touch point ID moves
  touch-up ID            touch point ID lifts where it last was
  key-down NAME          key down: escape, backspace, enter, space, a to z
  key-up NAME            key up
  text "CHARACTERS"      typed characters, UTF-8; \" and \\ escape
  tap NAME               the mouse presses at the centre of the first active
                         instance of object type NAME as drawn on screen,
                         (where it stands after the step before), and
                         releases there in the next step
  fps RATE               headless: the real frame rate the game reads from
                         this step on (default 60); a window measures its own
  quit                   end the run after this step
A bad line, or a tap whose object type has no active instance at that step,
stops with a message naming the line.

Report (JSON): "room" and "step" at the end, "seed", "globals" (every global
by name, each an array of its values: number, text or null), "instances"
(per object type: "active" and "inactive" counts), and "log" (every request
of the game with its step: room changes, sounds, adverts, links, fullscreen,
cursor, message boxes, saves, loads, quit), and "errors" (the run's errors).

Exit status: 0 when the run went as asked; 1 on an error during the run (it
stopped on one, or a save could not be written); 2 on a bad option, input
script, data or asset file.
)";
}

// Walks the arguments once from left to right and stops at the first bad one. A repeated option
// overwrites its earlier value, except --screenshot, which adds to a list. When error is set,
// options holds whatever was read up to that point. args must not include the program's name,
// since index 0 is parsed like the rest.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // Returns a copy of r with the message in it, so a branch can report and leave in one
    // statement.
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option but the flags takes the next argument.
        auto value = [&](std::string& out) {
            // Moves i onto the value, so the loop's own ++i then goes on to the next option. The
            // value is taken as it stands, even when it begins with dashes. With nothing left, i
            // and out stay unchanged.
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--help" || a == "-h") {
            // Sets a flag and goes on parsing, so a bad argument after --help still gives an
            // error.
            o.help = true;
        } else if (a == "--steps") {
            std::int64_t n = 0;
            if (!value(v)) return fail("--steps needs a number");
            // n is signed so that "-5" is read and then refused by the range test. Zero passes and
            // is stored as a real limit.
            if (!parseInteger(v, n) || n < 0) return fail("--steps: not a step count: " + v);
            o.steps = n;
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a number");
            // Parsed straight into the unsigned 64-bit field, so negative seeds are refused and
            // the full range is open.
            if (!parseInteger(v, o.seed)) return fail("--seed: not a seed: " + v);
        } else if (a == "--save-dir") {
            if (!value(o.saveDir) || o.saveDir.empty()) return fail("--save-dir needs a folder");
        } else if (a == "--input") {
            if (!value(o.inputFile) || o.inputFile.empty()) return fail("--input needs a file");
        } else if (a == "--report") {
            if (!value(o.reportFile) || o.reportFile.empty()) return fail("--report needs a file");
        } else if (a == "--room") {
            if (!value(o.room) || o.room.empty()) return fail("--room needs a room name");
        } else if (a == "--screenshot") {
            if (!value(v)) return fail("--screenshot needs STEP:FILE.png");
            // The first colon splits the value, so the file name may hold more of them:
            // "12:a:b.png" gives step 12 and file "a:b.png".
            auto colon = v.find(':');
            ScreenshotRequest s;
            if (colon == std::string::npos || !parseInteger(std::string_view(v).substr(0, colon), s.step) || s.step < 1)
                return fail("--screenshot: expected STEP:FILE.png, got " + v);
            s.file = v.substr(colon + 1);
            // More than four characters are required, so a bare ".png" with no name before it is
            // refused.
            if (s.file.size() <= 4 || !endsWith(s.file, ".png"))
                return fail("--screenshot: the file must end in .png: " + v);
            o.screenshots.push_back(std::move(s));
        } else {
            return fail("unknown option: " + a + " (see --help)");
        }
    }
    // Checked after the loop because --steps may follow --screenshot on the command line. The test
    // asks whether a limit was given, not whether it is nonzero: with --steps 0, a screenshot at
    // step 1 is refused.
    if (o.steps) {
        for (const auto& s : o.screenshots)
            if (s.step > *o.steps)
                return fail("--screenshot at step " + std::to_string(s.step) + " is never reached with --steps " +
                            std::to_string(*o.steps));
    }
    return r;
}

// Builds the path from the environment without creating the folder. A variable that is set but
// empty counts as unset; with neither variable usable the path starts at the current folder,
// "./.local/share/kalvorin".
std::string defaultSaveDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/kalvorin";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/kalvorin";
}

}  // namespace platform
