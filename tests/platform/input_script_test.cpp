// The input script parser: every event form, comments, and bad lines that
// must stop the run before it starts, each naming its line.
#include <gtest/gtest.h>

#include "platform/input_script.h"

namespace {

using platform::parseInputScript;
using platform::ScriptEventKind;

// Feeds one script with a line for each event form and checks the fields that form fills in.
// Events come out in script order, so the index into the list follows the lines.
TEST(InputScript, ParsesEveryEventForm) {
    const auto r = parseInputScript(
        "# a comment line\n"
        "\n"
        "1 press 10 20\n"
        "1 release 10.5 20.25   # trailing comment\n"
        "1 move 1024 575\n"
        "2 rpress 0 0\n"
        "2 rrelease 3 4\n"
        "3 touch-down 9 100 200\n"
        "3 touch-move 9 101 201\n"
        "4 touch-up 9\n"
        "5 key-down backspace\n"
        "5 key-up z\n"
        "6 text \"año \\\"#1\\\" \\\\\"\n"
        "7 tap B_LEVELS\n"
        "7 fps 41.5\n"
        "8 quit\r\n");
    ASSERT_EQ(r.error, "");
    // The script has 16 lines; the comment and the blank one give no event, which leaves 14.
    ASSERT_EQ(r.events.size(), 14u);
    const auto& e = r.events;
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[0].kind, ScriptEventKind::Press);
    EXPECT_DOUBLE_EQ(e[0].x, 10);
    EXPECT_DOUBLE_EQ(e[0].y, 20);
    EXPECT_DOUBLE_EQ(e[1].x, 10.5);
    EXPECT_DOUBLE_EQ(e[1].y, 20.25);
    EXPECT_EQ(e[3].kind, ScriptEventKind::RightPress);
    EXPECT_EQ(e[5].kind, ScriptEventKind::TouchDown);
    EXPECT_EQ(e[5].pointer, 9);
    EXPECT_DOUBLE_EQ(e[5].y, 200);
    EXPECT_EQ(e[7].kind, ScriptEventKind::TouchUp);
    EXPECT_EQ(e[7].pointer, 9);
    EXPECT_EQ(e[8].key, eng::Key::Back);
    // Pins the numeric value as well as the name, so renumbering the key would fail here.
    EXPECT_EQ(static_cast<int>(e[8].key), 8);
    EXPECT_EQ(e[9].key, eng::keyFromLetter('z'));
    EXPECT_EQ(e[10].kind, ScriptEventKind::Text);
    // Inside quotes, a backslash keeps the next quote or backslash as text, and the hash does not
    // start a comment.
    EXPECT_EQ(e[10].text, "año \"#1\" \\");
    EXPECT_EQ(e[11].kind, ScriptEventKind::Tap);
    EXPECT_EQ(e[11].text, "B_LEVELS");
    EXPECT_EQ(e[12].kind, ScriptEventKind::FrameRate);
    EXPECT_DOUBLE_EQ(e[12].x, 41.5);
    EXPECT_EQ(e[13].kind, ScriptEventKind::Quit);
    EXPECT_EQ(e[13].step, 8);
    // The last line ends in a carriage return and a newline. The return must be dropped, or it
    // would cling to the event's name and quit would not be recognised.
    EXPECT_EQ(e[13].line, 16);
}

// Names are matched by exact case, so Escape is unknown though escape is known. A lower-case
// letter gives the key of its capital, and an unknown or empty name gives None, which the parser
// reports as an error.
TEST(InputScript, KeyNames) {
    const struct {
        const char* name;
        eng::Key key;
    } cases[] = {
        {"escape", eng::Key::Escape},
        {"backspace", eng::Key::Back},
        {"enter", eng::Key::Enter},
        {"space", eng::Key::Space},
        {"a", static_cast<eng::Key>('A')},
        {"x", static_cast<eng::Key>('X')},
        {"Escape", eng::Key::None},
        {"f1", eng::Key::None},
        {"", eng::Key::None},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::keyFromName(c.name), c.key) << c.name;
}

// Pairs each bad script with its full message, so any change of wording must be made here too. The
// limits are tested just outside: x 1025 is refused, while the test of event forms accepts 1024 by
// 575.
TEST(InputScript, BadLinesNameTheirLine) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"1 press 1 2\nx press 1 2\n", "line 2: not a step number: x"},
        {"0 quit\n", "line 1: steps start at 1: 0"},
        {"-1 quit\n", "line 1: steps start at 1: -1"},
        {"1 jump\n", "line 1: unknown event: jump"},
        {"0\n", "line 1: expected STEP EVENT ARGS"},
        {"1 press 1\n", "line 1: press takes 2 arguments, got 1"},
        {"1 quit now\n", "line 1: quit takes 0 arguments, got 1"},
        {"1 press a b\n", "line 1: not a coordinate pair: a b"},
        {"1 press 1025 0\n", "line 1: position off the screen (0-1024 by 0-575): 1025 0"},
        {"1 move 0 -1\n", "line 1: position off the screen (0-1024 by 0-575): 0 -1"},
        {"# c\n1 touch-down 10 1 1\n", "line 2: touch id must be 0 to 9: 10"},
        {"1 touch-up one\n", "line 1: touch id must be 0 to 9: one"},
        {"1 key-down f1\n", "line 1: unknown key: f1"},
        {"1 fps 0\n", "line 1: fps takes a rate above 0: 0"},
        {"1 fps -3\n", "line 1: fps takes a rate above 0: -3"},
        {"1 fps fast\n", "line 1: fps takes a rate above 0: fast"},
        {"1 fps nan\n", "line 1: fps takes a rate above 0: nan"},
        {"1 text hello\n", "line 1: text must be in double quotes"},
        {"1 text \"open\n", "line 1: unclosed quote"},
        {"1 tap \"B_PLAY\"\n", "line 1: tap takes an object type name, not a quoted text"},
        {"5 quit\n\n3 quit\n", "line 3: step 3 comes after step 5; steps must not decrease"},
    };
    for (const auto& c : cases) {
        const auto r = parseInputScript(c.script);
        EXPECT_EQ(r.error, c.error) << c.script;
        // Good lines before the bad one are dropped too: the first case opens with a valid press
        // and still yields no events, so a caller cannot run half a script.
        EXPECT_TRUE(r.events.empty()) << c.script;
    }
}

// One line holds both uses of the hash: the quoted one stays in the text, and the one after the
// closing quote starts a comment.
TEST(InputScript, HashInsideQuotesIsText) {
    const auto r = parseInputScript("1 text \"#ab\"  # the code\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].text, "#ab");
}

}  // namespace
