// Parser of the input script. Every line is checked before the run starts, so
// a typo never shows up halfway through a long run.
#include "platform/input_script.h"

#include <charconv>
#include <cmath>
#include <map>

namespace platform {

namespace {

// Largest coordinates a script may give; both edges are included, so 1024 and 575 still pass.
constexpr double kOverlayW = 1024, kOverlayH = 575;

// Splits a line into words; a word starting with '"' runs to the closing
// quote, with \" and \\ as escapes. Returns false on an unclosed quote.
bool splitWords(std::string_view s, std::vector<std::string>& words, std::vector<bool>& quoted) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
            ++i;
            continue;
        }
        std::string w;
        if (s[i] == '"') {
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char c = s[i++];
                // A backslash before any other character is kept as plain text, so only the quote
                // and the backslash itself can be escaped.
                if (c == '\\' && i < s.size() && (s[i] == '"' || s[i] == '\\')) {
                    w += s[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) return false;
            // Both lists grow together, so quoted[i] always describes words[i]. The closing quote
            // ends the word even when no blank follows it.
            words.push_back(std::move(w));
            quoted.push_back(true);
        } else {
            while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') w += s[i++];
            words.push_back(std::move(w));
            quoted.push_back(false);
        }
    }
    return true;
}

// Cuts a comment: '#' outside quotes to the end of the line.
std::string_view stripComment(std::string_view s) {
    bool inQuote = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An escaped quote is stepped over together with its backslash, or it would seem to end
        // the quoted part. In 1 text "a\"#b" # note the first # therefore stays and the second
        // starts the comment.
        if (inQuote && s[i] == '\\' && i + 1 < s.size()) {
            ++i;
            continue;
        }
        if (s[i] == '"') inQuote = !inQuote;
        if (s[i] == '#' && !inQuote) return s.substr(0, i);
    }
    return s;
}

// The whole word has to be a number: "12px" stops at the p and is refused. from_chars also reads
// "inf" and "nan", which the finite test turns away.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// As with parseNumber, nothing may be left over: "3.0" stops at the point and fails. A value too
// large for T fails through the error code.
template <class T>
bool parseInt(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Ties an event word to the kind stored in the event and to the shape of its arguments. The shape
// decides both how many words argCount demands and how parseLine reads them.
struct EventSyntax {
    ScriptEventKind kind;
    enum Args { None, XY, IdXY, Id, KeyName, QuotedText, TypeName, Rate } args;
};

// Built once, on the first call; the keys are views of string literals, which live as long as the
// program. A new event needs an entry here, and a new argument shape also needs a case in argCount
// and in parseLine.
const std::map<std::string_view, EventSyntax>& syntaxTable() {
    static const std::map<std::string_view, EventSyntax> table{
        {"press", {ScriptEventKind::Press, EventSyntax::XY}},
        {"release", {ScriptEventKind::Release, EventSyntax::XY}},
        {"move", {ScriptEventKind::Move, EventSyntax::XY}},
        {"rpress", {ScriptEventKind::RightPress, EventSyntax::XY}},
        {"rrelease", {ScriptEventKind::RightRelease, EventSyntax::XY}},
        {"touch-down", {ScriptEventKind::TouchDown, EventSyntax::IdXY}},
        {"touch-move", {ScriptEventKind::TouchMove, EventSyntax::IdXY}},
        {"touch-up", {ScriptEventKind::TouchUp, EventSyntax::Id}},
        {"key-down", {ScriptEventKind::KeyDown, EventSyntax::KeyName}},
        {"key-up", {ScriptEventKind::KeyUp, EventSyntax::KeyName}},
        {"text", {ScriptEventKind::Text, EventSyntax::QuotedText}},
        {"tap", {ScriptEventKind::Tap, EventSyntax::TypeName}},
        {"fps", {ScriptEventKind::FrameRate, EventSyntax::Rate}},
        {"quit", {ScriptEventKind::Quit, EventSyntax::None}},
    };
    return table;
}

std::size_t argCount(EventSyntax::Args a) {
    switch (a) {
        case EventSyntax::None:
            return 0;
        case EventSyntax::XY:
            return 2;
        case EventSyntax::IdXY:
            return 3;
        case EventSyntax::Id:
        case EventSyntax::KeyName:
        case EventSyntax::QuotedText:
        case EventSyntax::TypeName:
        case EventSyntax::Rate:
            return 1;
    }
    return 0;
}

// Parses one non-empty line; returns an error message without the line prefix.
std::string parseLine(std::string_view line, ScriptEvent& ev) {
    std::vector<std::string> words;
    std::vector<bool> quoted;
    if (!splitWords(line, words, quoted)) return "unclosed quote";
    // The step and the event word are the least a line can hold; "quit" needs nothing more.
    if (words.size() < 2) return "expected STEP EVENT ARGS";
    if (!parseInt(words[0], ev.step)) return "not a step number: " + words[0];
    if (ev.step < 1) return "steps start at 1: " + words[0];
    auto it = syntaxTable().find(words[1]);
    if (it == syntaxTable().end()) return "unknown event: " + words[1];
    const EventSyntax syn = it->second;
    ev.kind = syn.kind;
    const std::size_t want = argCount(syn.args);
    // This check must come before any argument is read, since the code below indexes words without
    // testing the size. "5 touch-down 1 100 200" has five words, and 5 - 2 = 3 is what IdXY asks
    // for.
    if (words.size() - 2 != want)
        return words[1] + " takes " + std::to_string(want) + " argument" + (want == 1 ? "" : "s") + ", got " +
               std::to_string(words.size() - 2);

    // Takes the index of the x word and expects y right after it: 2 for the mouse events, 3 where
    // a touch id comes first. An empty string means success, as in parseLine itself.
    auto coords = [&](std::size_t i) -> std::string {
        if (!parseNumber(words[i], ev.x) || !parseNumber(words[i + 1], ev.y))
            return "not a coordinate pair: " + words[i] + " " + words[i + 1];
        if (ev.x < 0 || ev.x > kOverlayW || ev.y < 0 || ev.y > kOverlayH)
            return "position off the screen (0-1024 by 0-575): " + words[i] + " " + words[i + 1];
        return {};
    };
    auto pointerId = [&](std::size_t i) -> std::string {
        if (!parseInt(words[i], ev.pointer) || ev.pointer < 0 || ev.pointer >= eng::kPointerCount)
            return "touch id must be 0 to 9: " + words[i];
        return {};
    };
    switch (syn.args) {
        case EventSyntax::None:
            return {};
        case EventSyntax::XY:
            return coords(2);
        case EventSyntax::IdXY: {
            std::string e = pointerId(2);
            // The position is read only once the id is good, so a line with both wrong reports the
            // id.
            return e.empty() ? coords(3) : e;
        }
        case EventSyntax::Id:
            return pointerId(2);
        case EventSyntax::KeyName:
            ev.key = keyFromName(words[2]);
            return ev.key == eng::Key::None ? "unknown key: " + words[2] : std::string();
        case EventSyntax::QuotedText:
            // The quoted flag is needed because splitWords has already removed the quotes from the
            // word.
            if (!quoted[2]) return "text must be in double quotes";
            ev.text = words[2];
            return {};
        case EventSyntax::TypeName:
            if (quoted[2]) return "tap takes an object type name, not a quoted text";
            ev.text = words[2];
            return {};
        case EventSyntax::Rate:
            // The rate travels in x, the field that holds a coordinate for pointer events; zero is
            // refused along with negative rates.
            if (!parseNumber(words[2], ev.x) || ev.x <= 0) return "fps takes a rate above 0: " + words[2];
            return {};
    }
    return {};
}

}  // namespace

// Names are matched exactly and in lower case, so "Enter" and "A" both give None, which parseLine
// reports as an unknown key.
eng::Key keyFromName(std::string_view name) {
    if (name == "escape") return eng::Key::Escape;
    if (name == "backspace") return eng::Key::Back;
    if (name == "enter") return eng::Key::Enter;
    if (name == "space") return eng::Key::Space;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return eng::keyFromLetter(name[0]);
    return eng::Key::None;
}

// Reads the script line by line and stops at the first error. The result then holds the message
// and no events, so a half-read script cannot be run by mistake.
ScriptParseResult parseInputScript(std::string_view source) {
    ScriptParseResult r;
    int lineNo = 0;
    std::int64_t lastStep = 0;
    std::size_t pos = 0;
    // The end position itself is allowed, and the last line sets pos one past it to stop the loop.
    // For "1 quit" plus a newline, 7 characters, pos goes from 0 to 7 and then to 8; the empty
    // piece at 7 is skipped as blank.
    while (pos <= source.size()) {
        std::size_t nl = source.find('\n', pos);
        std::string_view line = source.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? source.size() + 1 : nl + 1;
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the script as its writer sees it.
        ++lineNo;
        line = stripComment(line);
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        ScriptEvent ev;
        ev.line = lineNo;
        std::string err = parseLine(line, ev);
        // Equal steps pass, so several events can share one step. Since lastStep starts at 0 and
        // parseLine refuses steps below 1, the first event cannot fail here.
        if (err.empty() && ev.step < lastStep)
            err = "step " + std::to_string(ev.step) + " comes after step " + std::to_string(lastStep) +
                  "; steps must not decrease";
        if (!err.empty()) {
            r.events.clear();
            r.error = "line " + std::to_string(lineNo) + ": " + err;
            return r;
        }
        lastStep = ev.step;
        r.events.push_back(std::move(ev));
    }
    return r;
}

}  // namespace platform
