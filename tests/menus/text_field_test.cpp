// The text field fed by key scripts, one key a step as the keyboard record
// gives them: what is stored, what is shown, the limit, the mask, whole
// code points, focus by the pointer, and fields never created.
#include <gtest/gtest.h>

#include "menus/menu_run.h"
#include "menus/text_field.h"

namespace game::testing {
namespace {

constexpr int kField = 7;  // not the vault's

// One press of a script: a named key, or typed text with no key of its own.
struct Press {
    // Key::None makes press() send the text alone, with no key-down or key-up around it.
    eng::Key key = eng::Key::None;
    std::string text;
};
Press key(eng::Key k) { return {k, ""}; }
Press typed(std::string t) { return {eng::Key::None, std::move(t)}; }
// A letter carries both its key and its character, so press() sends a key-down and a text event
// for it.
Press letter(char c) { return {eng::keyFromLetter(c), std::string(1, c)}; }

struct Field : ::testing::Test {
    GameRun run;
    // Every test starts with an empty, focused field at (300, 200) that takes any character and
    // has "..." as its placeholder.
    void SetUp() override {
        run.toMainMenu();
        run.enter("MENU_COMIIS_SOON");  // nothing to press but its back button
        TextBox_Create(run.world, kField, 300, 200, 0, "...");
        TextBox_Select(run.world, kField, true);
    }
    // The press in one step, then the field's typing for that step.
    void press(const Press& p) {
        // The events have to go in before the step, because TextBox_Step types from what that step
        // recorded. The release follows after the step, so a press and its release do not share
        // one step's input.
        if (p.key != eng::Key::None) run.key(eng::InputEventKind::KeyDown, p.key);
        if (!p.text.empty()) {
            eng::InputEvent e;
            e.kind = eng::InputEventKind::Text;
            e.text = p.text;
            run.world.queueInput(e);
        }
        run.step();
        if (p.key != eng::Key::None) run.key(eng::InputEventKind::KeyUp, p.key);
        TextBox_Step(run.world, kField);
    }
    // Passing false reads the text without the reset that would empty the field and take its
    // focus.
    std::string stored() { return TextBox_GetText(run.world, kField, false); }
};

TEST_F(Field, KeyScripts) {
    // One character of two bytes and one of four in UTF-8. Code that counted bytes would see six
    // where the limit, the mask and Backspace must see two.
    const std::string e = "\xC3\xA9", smile = "\xF0\x9F\x98\x80";
    struct Case {
        const char* name;
        int limit;  // -1 none
        bool masked;
        std::vector<Press> presses;
        std::string stored;
        std::string shown;  // the text the field draws
    };
    // The limit is tested before a key is typed, not after. With limit 3, "ab" is still below it,
    // so the hash goes in as its pair and makes four characters; the "c" that follows is refused.
    // The C++ literal "ab\\#" is those four characters, with a single backslash.
    const Case cases[] = {
        {"a hash is stored as a pair", -1, false, {letter('a'), typed("#")}, "a\\#", "a#"},
        {"Backspace takes the whole pair", -1, false, {letter('a'), typed("#"), key(eng::Key::Back)}, "a", "a"},
        {"the mask shows the pair as two", -1, true, {typed("#")}, "\\#", "**"},
        {"the mask counts code points", -1, true, {typed(e), typed(smile)}, e + smile, "**"},
        {"wide characters count one each", 2, false, {typed(e), typed(smile), letter('x')}, e + smile, e + smile},
        {"and go with one Backspace", -1, false, {typed(e), typed(smile), key(eng::Key::Back)}, e, e},
        {"control characters type nothing", -1, false, {typed("\t"), typed("\x01"), typed("\x7F")}, "", "..."},
        {"no two blanks adjoin",
         -1,
         false,
         {key(eng::Key::Space), key(eng::Key::Space), letter('a'), typed(" "), key(eng::Key::Space)},
         " a ",
         " a "},
        {"Backspace on nothing", -1, false, {key(eng::Key::Back)}, "", "..."},
        {"at the limit only Backspace acts",
         2,
         false,
         {letter('a'), letter('b'), letter('c'), key(eng::Key::Space), key(eng::Key::Enter), key(eng::Key::Back)},
         "a",
         "a"},
        {"a hash one below the limit goes over it",
         3,
         false,
         {letter('a'), letter('b'), typed("#"), letter('c')},
         "ab\\#",
         "ab#"},
        {"Enter types nothing by default", -1, false, {letter('a'), key(eng::Key::Enter)}, "a", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Creating the field again empties it for the next case. Limit and mask are then set every
        // time, -1 and false included, so that no case depends on the one before.
        TextBox_Create(run.world, kField, 300, 200, 0, "...");
        TextBox_Select(run.world, kField, true);
        TextBox_MaxChar(run.world, kField, c.limit);
        TextBox_Pass(run.world, kField, c.masked);
        for (const Press& p : c.presses) press(p);
        EXPECT_EQ(stored(), c.stored);
        TextBox_Draw(run.world, kField);
        const auto& shown = run.state().text[kField];
        // The state's text still holds the backslash of a pair when no mask is set: "a\#" here,
        // but "a#" on the screen. With a mask it already holds the stars, and for an empty field
        // the placeholder.
        EXPECT_EQ(shown.text(), c.masked ? c.shown : (c.stored.empty() ? "..." : c.stored));
        // What reaches the screen shows the pair as one "#".
        std::string drawn;
        // The loop keeps the last text command, so the field's text has to come after any other
        // text in the room's list.
        for (const eng::DrawCmd& d : run.world.drawList().room)
            if (d.kind == eng::DrawKind::Text) drawn = d.text;
        EXPECT_EQ(drawn, c.shown);
    }
}

TEST_F(Field, AHandSetHashGoesWithOneBackspace) {
    // However the hash set by this call is kept, alone or as a pair, a single Backspace has to
    // leave nothing behind.
    TextBox_SetText(run.world, kField, "#");
    press(key(eng::Key::Back));
    EXPECT_EQ(stored(), "");
}

TEST_F(Field, AKeyPressedBeforeFocusIsTypedAfterIt) {
    // Without focus the field types nothing, but the key stays in the keyboard record over the
    // following steps until a focused field takes it.
    TextBox_Select(run.world, kField, false);
    press(letter('q'));
    EXPECT_EQ(stored(), "");
    run.step(3);
    TextBox_Step(run.world, kField);
    EXPECT_EQ(stored(), "") << "still kept, not typed";
    TextBox_Select(run.world, kField, true);
    run.step();
    TextBox_Step(run.world, kField);
    EXPECT_EQ(stored(), "q");
    // A second focused step with no new key would give "qq" if typing had left the key in the
    // record.
    run.step();
    TextBox_Step(run.world, kField);
    EXPECT_EQ(stored(), "q") << "the record was cleared";
}

TEST_F(Field, InputKindsFilterAndAnUnknownKindTakesAnything) {
    struct Case {
        int kind;
        std::string want;
    };
    // Kind 0 takes anything, 1 letters and 2 digits. The kinds 9 and -3 lie outside that range and
    // act like 0.
    for (const Case& c : {Case{0, "a1#"}, Case{1, "a"}, Case{2, "1"}, Case{9, "a1#"}, Case{-3, "a1#"}}) {
        SCOPED_TRACE(c.kind);
        TextBox_Create(run.world, kField, 300, 200, c.kind, "");
        TextBox_Select(run.world, kField, true);
        for (const Press& p : {letter('a'), typed("1"), typed("#")}) press(p);
        std::string want = c.want;
        // The table writes the hash as the player types it, while the field stores a pair, so
        // "a1#" becomes "a1\#" before the comparison.
        if (want.back() == '#') want.insert(want.size() - 1, 1, '\\');
        EXPECT_EQ(stored(), want);
    }
}

TEST_F(Field, APressStrictlyInsideSelectsAndOneOnTheEdgeDeselects) {
    struct Case {
        int align;
        double left, right;  // the box across, for width 100 and margin 10, anchor x 300
    };
    // The margin of 10 adds 5 on each side. Align 0 starts at the anchor: 300 - 5 = 295 to 300 +
    // 100 + 5 = 405. Align 1 ends there, 195 to 305. Align 2 centres on it, 245 to 355, and the
    // unknown 7 does the same.
    for (const Case& c : {Case{0, 295, 405}, Case{1, 195, 305}, Case{2, 245, 355}, Case{7, 245, 355}}) {
        SCOPED_TRACE(c.align);
        TextBox_TextAlign(run.world, kField, c.align);
        // The size is set by hand because the field has not been drawn and so has no measured size
        // to click on.
        run.state().textWidth[kField] = 100;
        run.state().textHeight[kField] = 20;  // the box: y 185 to 215
        struct Point {
            double x, y;
            bool selects;
        };
        const double mid = (c.left + c.right) / 2;
        const Point points[] = {{mid, 200, true},      {c.left, 200, false},         {c.left + 0.5, 200, true},
                                {c.right, 200, false}, {c.right - 0.5, 214.5, true}, {mid, 215, false},
                                {mid, 185, false},     {mid, 185.5, true},           {mid, 400, false}};
        for (const Point& p : points) {
            SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
            // The field starts in the opposite state, so a click that changed nothing would fail
            // the check.
            TextBox_Select(run.world, kField, !p.selects);
            run.pointer(eng::InputEventKind::PointerMove, p.x, p.y);
            run.pointer(eng::InputEventKind::PointerDown, p.x, p.y);
            run.step();
            TextBox_Click(run.world, kField, 10, 0, 0);
            EXPECT_EQ(TextBox_GetSelect(run.world, kField), p.selects ? 1 : 0);
            run.pointer(eng::InputEventKind::PointerUp, p.x, p.y);
            run.step();
            TextBox_Click(run.world, kField, 10, 0, 0);  // no press this step: no change
            EXPECT_EQ(TextBox_GetSelect(run.world, kField), p.selects ? 1 : 0);
        }
    }
}

TEST_F(Field, TheBackdropTakesThePlaceholdersSizeOrTheMinimumAndAFirstCreationMeasuresNothing) {
    // SetUp creates another index, so this field has no size left from an earlier creation.
    const int fresh = 9;
    TextBox_Create(run.world, fresh, 500, 300, 0, "...");
    EXPECT_TRUE(run.state().textWidth[fresh] == 0);
    EXPECT_TRUE(run.state().textHeight[fresh] == 0);
    TextBox_DrawBackground(run.world, fresh, 10, 420, 0, 22, 1, 2, 1);
    EXPECT_TRUE(run.state().textWidth[fresh] == 0) << "nothing drawn yet: nothing measured";
    TextBox_Draw(run.world, fresh);
    // After a draw the width is the larger of the placeholder's own and the minimum: 420 here, and
    // the placeholder's when the minimum is 2.
    TextBox_DrawBackground(run.world, fresh, 10, 420, 0, 22, 1, 2, 1);
    EXPECT_TRUE(run.state().textWidth[fresh] == 420);
    EXPECT_GT(run.state().textHeight[fresh].real(), 0);
    TextBox_DrawBackground(run.world, fresh, 10, 2, 0, 22, 1, 2, 1);
    EXPECT_GT(run.state().textWidth[fresh].real(), 2) << "the placeholder's own width";
    // Re-creating keeps the measured size.
    TextBox_Create(run.world, fresh, 500, 300, 0, "...");
    EXPECT_GT(run.state().textWidth[fresh].real(), 2);
}

TEST_F(Field, GetTextWithResetEmptiesAndUnfocuses) {
    press(letter('z'));
    // The reset comes after the read: the call returns "z", and the field is empty and unfocused
    // from then on.
    EXPECT_EQ(TextBox_GetText(run.world, kField, true), "z");
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(TextBox_GetSelect(run.world, kField), 0);
}

TEST_F(Field, AFieldNeverCreatedDoesNothing) {
    // An unused index, a negative one and a very large one all have to be ignored. The calls that
    // set something come first, so the empty and zero answers below show that none of them created
    // a field.
    for (int n : {3, -1, 100000}) {
        SCOPED_TRACE(n);
        TextBox_Select(run.world, n, true);
        TextBox_SetText(run.world, n, "x");
        TextBox_Step(run.world, n);
        TextBox_Click(run.world, n, 10, 0, 0);
        TextBox_Draw(run.world, n);
        TextBox_DrawBackground(run.world, n, 10, 0, 0, 4, 1, 2, 0);
        EXPECT_EQ(TextBox_GetText(run.world, n, true), "");
        EXPECT_EQ(TextBox_GetSelect(run.world, n), 0);
        EXPECT_EQ(TextBox_GetX(run.world, n), 0);
        EXPECT_EQ(TextBox_GetY(run.world, n), 0);
        EXPECT_EQ(TextBox_GetWidth(run.world, n), 0);
        EXPECT_EQ(TextBox_GetHeight(run.world, n), 0);
    }
}

}  // namespace
}  // namespace game::testing
