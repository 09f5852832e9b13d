// The keyboard record: the last key pressed and the character it typed,
// kept across steps until cleared; only printable text enters it, one whole
// code point at a time.
#include <gtest/gtest.h>

#include "engine/input.h"

namespace {

// Folds hand-made key and text events into an input state and checks the keyboard record that
// results. Key presses and typed text arrive as separate events, and either can change the record
// without the other. Each fold stands for one step and takes the state before it, which is how the
// record lasts.
eng::InputEvent keyDown(eng::Key k) {
    eng::InputEvent e;
    e.kind = eng::InputEventKind::KeyDown;
    e.key = k;
    return e;
}
eng::InputEvent text(std::string t) {
    eng::InputEvent e;
    e.kind = eng::InputEventKind::Text;
    e.text = std::move(t);
    return e;
}

TEST(KeyboardRecord, HoldsTheLastPressAndItsCharacter) {
    struct Case {
        const char* name;
        std::vector<eng::InputEvent> events;
        eng::Key key;
        const char* character;
    };
    // Text sets the key too: Space for a blank, otherwise Char, unless the press before it already
    // named the key, as with the letter. The bytes C0 AF spell "/" in two bytes where one is
    // enough, so they are refused. In "\xFFq" only the bad byte is dropped and reading goes on at
    // "q".
    const Case cases[] = {
        {"a letter", {keyDown(eng::keyFromLetter('a')), text("a")}, eng::keyFromLetter('a'), "a"},
        {"a character with no key of its own", {text("#")}, eng::Key::Char, "#"},
        {"two code points: the last counts", {text("ab")}, eng::Key::Char, "b"},
        {"a two-byte code point", {text("\xC3\xA9")}, eng::Key::Char, "\xC3\xA9"},
        {"a four-byte code point", {text("\xF0\x9F\x98\x80")}, eng::Key::Char, "\xF0\x9F\x98\x80"},
        {"a blank is the Space key", {text(" ")}, eng::Key::Space, " "},
        {"Space then its blank", {keyDown(eng::Key::Space), text(" ")}, eng::Key::Space, " "},
        {"a key that types nothing keeps the character", {text("x"), keyDown(eng::Key::Back)}, eng::Key::Back, "x"},
        {"control characters do not enter", {text("\t\x01\x7F\xC2\x85")}, eng::Key::None, ""},
        {"broken UTF-8 does not enter", {text("\xC3"), text("\xFF\xFE"), text("\xE2\x82")}, eng::Key::None, ""},
        {"an overlong form does not enter", {text("\xC0\xAF")}, eng::Key::None, ""},
        {"good text after bad", {text("\xFFq")}, eng::Key::Char, "q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::InputState s = eng::InputState::fold(eng::InputState{}, c.events);
        EXPECT_EQ(s.keyboard.key, c.key);
        EXPECT_EQ(s.keyboard.character, c.character);
    }
}

TEST(KeyboardRecord, OutlivesTheStepUntilCleared) {
    eng::InputState s = eng::InputState::fold(eng::InputState{}, {keyDown(eng::keyFromLetter('q')), text("q")});
    // Two folds without events are two idle steps; neither may wipe the record.
    s = eng::InputState::fold(s, {});
    s = eng::InputState::fold(s, {});
    EXPECT_EQ(s.keyboard.key, eng::keyFromLetter('q'));
    EXPECT_EQ(s.keyboard.character, "q");
    s.keyboard.clear();
    // A further fold shows that the cleared record does not come back.
    s = eng::InputState::fold(s, {});
    EXPECT_EQ(s.keyboard.key, eng::Key::None);
    EXPECT_EQ(s.keyboard.character, "");
}

}  // namespace
