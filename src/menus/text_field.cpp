// The text field's operations over the global tables of GameState.
#include "menus/text_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game_object.h"
#include "engine/game.h"

namespace game {

namespace {

// Field numbers are small; anything else is a field never created.
bool created(GameState& s, int n) { return n >= 0 && n <= 64 && !s.InputType[n].isUnset(); }

// Byte offsets where each code point of s starts (s is valid UTF-8 or ASCII;
// a stray byte counts as a character of its own).
std::vector<std::size_t> codePointStarts(const std::string& s) {
    // Bytes of the form 10xxxxxx continue a character, so they open no entry: "aéb" is four bytes
    // long and gives the starts 0, 1 and 3.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

// The limit, the mask and the width all count with this, so a two-byte letter weighs one.
std::size_t lengthOf(const std::string& s) { return codePointStarts(s).size(); }

// s without its last k code points (all of it when it has fewer).
std::string dropLast(const std::string& s, std::size_t k) {
    // Cutting at a recorded start never splits a character: "aéb" with k = 1 is cut at byte 3 and
    // leaves "aé". The test on k also covers empty text. With text present k must be at least 1,
    // since 0 would index one past the last start.
    const auto starts = codePointStarts(s);
    if (k >= starts.size()) return "";
    return s.substr(0, starts[starts.size() - k]);
}

// The comparison is made on the real number before the cast, so 1.5 is not taken for 1; it falls
// back to 0, the kind with no filter.
int clampKind(const eng::Value& v) {
    const double k = v.real();
    return (k == 0 || k == 1 || k == 2) ? static_cast<int>(k) : 0;
}
// 0 puts the text to the right of x, 1 to its left, 2 centres it; anything else is treated as
// centred.
int clampAlign(const eng::Value& v) {
    const double a = v.real();
    return (a == 0 || a == 1 || a == 2) ? static_cast<int>(a) : 2;
}

// The size test refuses both an empty record and an accented letter, which takes more than one
// byte in UTF-8.
bool isLetter(const std::string& c) {
    return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}
bool isDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

// The lines of a string as drawn.
std::vector<std::string> drawnLines(const std::string& s) {
    // Starting with one empty line means empty text still measures one line high.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The escape must be tested before the bare "#", and the extra ++i steps over its "#" so
        // that it does not break the line as well. "a\#b#c" gives "a#b" and "c"; a backslash
        // before anything else is kept.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '#') {
            lines.back() += '#';
            ++i;
        } else if (s[i] == '#') {
            lines.emplace_back();
        } else {
            lines.back() += s[i];
        }
    }
    return lines;
}

// Turns the "#" notation into real newlines for drawing, through the same split that the measuring
// uses, so size and picture agree on the lines.
std::string drawnText(const std::string& s) {
    std::string out;
    const auto lines = drawnLines(s);
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

// The face's size; the game's faces are measured as monospaced ones, one
// advance per code point (exact for KALVORIN, the vault's face).
constexpr double kAdvance = 0.602;
// Line pitch as a multiple of the font size.
constexpr double kLineHeight = 1.164;
// A font index outside the table, negative ones included, is measured as size 16.
double fontSize(eng::World& w) {
    const auto& fonts = w.definition().fonts();
    const eng::FontId f = w.font();
    if (f < 0 || static_cast<std::size_t>(f) >= fonts.size()) return 16;
    return fonts[static_cast<std::size_t>(f)].size;
}

// Works from the stored size, so it gives the box of the last TextBox_DrawBackground. The margin
// is a total, half of it on each side: x 100, width 40 and margin 10, centred, span 75 to 125. y
// is the middle whatever the alignment.
void boxOf(GameState& s, int n, double margin, double& x1, double& y1, double& x2, double& y2) {
    const double x = s.xx[n].real(), y = s.yy[n].real();
    const double W = s.textWidth[n].real(), H = s.textHeight[n].real(), m = margin / 2;
    switch (clampAlign(s.textAlign[n])) {
        case 0:
            x1 = x - m;
            x2 = x + W + m;
            break;
        case 1:
            x1 = x - W - m;
            x2 = x + m;
            break;
        default:
            x1 = x - W / 2 - m;
            x2 = x + W / 2 + m;
            break;
    }
    y1 = y - H / 2 - m;
    y2 = y + H / 2 + m;
}

// A filled rectangle with round corners, as rows of plain rectangles.
void roundRect(eng::World& w, double x1, double y1, double x2, double y2, double r) {
    // A corner circle wider than half the shorter side would not fit in the box.
    r = std::clamp(r, 0.0, std::min(x2 - x1, y2 - y1) / 2);
    const int rows = static_cast<int>(std::ceil(r));
    if (rows <= 0) {
        w.drawRect(x1, y1, x2, y2);
        return;
    }
    // The body between the two corner bands; the loop adds the bands one unit row at a time, top
    // and bottom together.
    w.drawRect(x1, y1 + rows, x2, y2 - rows);
    for (int k = 0; k < rows; ++k) {
        // dy runs from the corner circle's centre to the middle of the row. With r = 4 the
        // outermost row has dy 3.5 and an inset of about 2.06, the innermost dy 0.5 and about
        // 0.03. The max keeps the root real for tiny radii: r = 0.2 gives dy -0.3, and 0.04 - 0.09
        // is negative.
        const double dy = r - (k + 0.5);
        const double inset = r - std::sqrt(std::max(0.0, r * r - dy * dy));
        w.drawRect(x1 + inset, y1 + k, x2 - inset, y1 + k + 1);
        w.drawRect(x1 + inset, y2 - k - 1, x2 - inset, y2 - k);
    }
}

}  // namespace

// The longest line decides: "ab#cde" at size 16 is 3 * 0.602 * 16 = 28.9, rounded to 29. The
// result depends on the font set at the time of the call.
double textWidthOf(eng::World& w, const std::string& s) {
    std::size_t widest = 0;
    for (const std::string& line : drawnLines(s)) widest = std::max(widest, lengthOf(line));
    return std::round(static_cast<double>(widest) * kAdvance * fontSize(w));
}

// Two lines at size 16 give 2 * 1.164 * 16 = 37.2, rounded to 37.
double textHeightOf(eng::World& w, const std::string& s) {
    return std::round(static_cast<double>(drawnLines(s).size()) * kLineHeight * fontSize(w));
}

// Creating a number again empties its text, deselects it and puts the options back to their
// defaults: centred, no limit (-1), no mask, Enter refused, Space allowed.
void TextBox_Create(eng::World& w, int n, double x, double y, int inputType, const std::string& placeholder) {
    // created() cannot guard here, as it needs the InputType that this call sets.
    if (n < 0 || n > 64) return;
    GameState& s = gs(w);
    s.xx[n] = x;
    s.yy[n] = y;
    s.InputType[n] = inputType;
    s.textdef[n] = eng::Value(placeholder);
    s.textAlign[n] = 2;
    s.textshow[n] = eng::Value("");
    s.text[n] = eng::Value("");
    s.MaxChar[n] = -1;
    s.pass[n] = 0;
    s.Selected[n] = 0;
    s.EnterAllow[n] = 0;
    s.SpaceAllow[n] = 1;
    // The measured size outlives a re-creation; a first creation measures 0.
    if (s.textWidth[n].isUnset()) s.textWidth[n] = 0;
    if (s.textHeight[n].isUnset()) s.textHeight[n] = 0;
}

void TextBox_AllowChar(eng::World& w, int n, bool enter, bool space) {
    GameState& s = gs(w);
    if (!created(s, n)) return;
    s.EnterAllow[n] = enter ? 1 : 0;
    s.SpaceAllow[n] = space ? 1 : 0;
}

// Selecting one field leaves the selection of the others as it is.
void TextBox_Select(eng::World& w, int n, bool on) {
    GameState& s = gs(w);
    if (created(s, n)) s.Selected[n] = on ? 1 : 0;
}

// The mask changes only what is drawn; TextBox_GetText still returns the typed text.
void TextBox_Pass(eng::World& w, int n, bool on) {
    GameState& s = gs(w);
    if (created(s, n)) s.pass[n] = on ? 1 : 0;
}

void TextBox_TextAlign(eng::World& w, int n, int align) {
    GameState& s = gs(w);
    if (created(s, n)) s.textAlign[n] = align;
}

// -1 lifts the limit, while 0 or any other negative number stops all typing. Text already longer
// than the limit is not cut.
void TextBox_MaxChar(eng::World& w, int n, int limit) {
    GameState& s = gs(w);
    if (created(s, n)) s.MaxChar[n] = limit;
}

void TextBox_Step(eng::World& w, int n) {
    GameState& s = gs(w);
    if (!created(s, n) || !(s.Selected[n] == 1)) return;
    const eng::KeyboardRecord& rec = w.input().keyboard;
    std::string c = rec.character;
    // Only the character is filtered, not the key, so Backspace and Space still work in a letters
    // or digits field.
    switch (clampKind(s.InputType[n])) {
        case 1:
            if (!isLetter(c)) c.clear();
            break;
        case 2:
            if (!isDigit(c)) c.clear();
            break;
        default:
            break;
    }
    if (rec.key == eng::Key::None) return;
    eng::Key key = rec.key;
    std::string typed = s.textshow[n].text();
    const double limit = s.MaxChar[n].real();
    // At the limit Enter and Space become a plain key with no character, which adds nothing below;
    // Backspace keeps its own case and can still shorten the text.
    if (!(s.MaxChar[n] == -1) && static_cast<double>(lengthOf(typed)) >= limit) {
        c.clear();
        if (key == eng::Key::Enter || key == eng::Key::Space) key = eng::Key::Char;
    }
    switch (key) {
        case eng::Key::Back: {
            // A final "#" is the stored pair "\#"; a lone "#" set by hand is one character.
            const bool pair = typed.size() >= 2 && typed.back() == '#' && lengthOf(typed) >= 2;
            typed = dropLast(typed, pair ? 2 : 1);
            break;
        }
        case eng::Key::Space:
            // A second space in a row is dropped; a single leading one is accepted.
            if (s.SpaceAllow[n] == 1 && (typed.empty() || typed.back() != ' ')) typed += ' ';
            break;
        case eng::Key::Enter:
            if (s.EnterAllow[n] == 1) typed += c;
            break;
        default:
            // A typed "#" is stored escaped, or drawnLines would break the line there. The pair
            // counts as two characters towards the limit.
            typed += c == "#" ? std::string("\\#") : c;
            break;
    }
    s.textshow[n] = eng::Value(typed);
    // Clearing the record keeps one key press from being typed again.
    w.clearKeyboardRecord();
}

// The margin must equal the one given to TextBox_DrawBackground for the clickable area to match
// the picture. The minimum sizes go unused because the stored size already includes them.
void TextBox_Click(eng::World& w, int n, double margin, double /*minWidth*/, double /*minHeight*/) {
    GameState& s = gs(w);
    if (!created(s, n) || !w.input().pointers[0].button.pressed) return;
    double x1, y1, x2, y2;
    boxOf(s, n, margin, x1, y1, x2, y2);
    const double px = w.pointerRoomX(0), py = w.pointerRoomY(0);
    s.Selected[n] = (px > x1 && px < x2 && py > y1 && py < y2) ? 1 : 0;
}

// The string kept in text[n] is what TextBox_DrawBackground measures at the next drawing, so the
// backdrop follows a change one drawing later. The placeholder is never masked. No alignment is
// set here: the one left by TextBox_backalign applies.
void TextBox_Draw(eng::World& w, int n) {
    GameState& s = gs(w);
    if (!created(s, n)) return;
    const std::string& typed = s.textshow[n].text();
    std::string shown;
    if (typed.empty())
        shown = s.textdef[n].text();
    else if (s.pass[n] == 1)
        shown = std::string(lengthOf(typed), '*');
    else
        shown = typed;
    s.text[n] = eng::Value(shown);
    w.drawText(s.xx[n].real(), s.yy[n].real(), drawnText(shown));
}

void TextBox_backalign(eng::World& w, int n, double /*margin*/) {
    GameState& s = gs(w);
    if (!created(s, n)) return;
    // The order must match the align codes 0, 1 and 2; clampAlign keeps the index inside the
    // table.
    static constexpr eng::HAlign kAlign[] = {eng::HAlign::Left, eng::HAlign::Right, eng::HAlign::Center};
    w.setAlign(kAlign[clampAlign(s.textAlign[n])], eng::VAlign::Middle);
}

void TextBox_DrawBackground(eng::World& w, int n, double margin, double minWidth, double minHeight, double radius,
                            std::uint32_t colourA, std::uint32_t colourB, int colourMode) {
    GameState& s = gs(w);
    if (!created(s, n)) return;
    const std::string& shown = s.text[n].text();
    // With nothing shown yet, the earlier size and alignment stay as they were.
    if (shown.empty()) return;
    // The minimums go into the stored size, so boxOf and TextBox_Click work with the enlarged box.
    s.textWidth[n] = std::max(minWidth, textWidthOf(w, shown));
    s.textHeight[n] = std::max(minHeight, textHeightOf(w, shown));
    TextBox_backalign(w, n, margin);
    double x1, y1, x2, y2;
    boxOf(s, n, margin, x1, y1, x2, y2);
    const std::uint32_t keep = w.drawColor();  // the owner's colour is the text's
    // Mode 0 uses colourA at all times; in other modes colourA marks the selected field and
    // colourB the rest.
    w.setDrawColor(colourMode == 0 || s.Selected[n] == 1 ? colourA : colourB);
    roundRect(w, x1, y1, x2, y2, radius);
    w.setDrawColor(keep);
}

void TextBox_ResetText(eng::World& w, int n) {
    GameState& s = gs(w);
    if (!created(s, n)) return;
    s.textshow[n] = eng::Value("");
    s.Selected[n] = 0;
}

// The text is copied before the reset empties the table. A "#" typed by the user comes back as
// "\#".
std::string TextBox_GetText(eng::World& w, int n, bool reset) {
    GameState& s = gs(w);
    if (!created(s, n)) return "";
    std::string t = s.textshow[n].text();
    if (reset) TextBox_ResetText(w, n);
    return t;
}

// Stored as given, with no filter, limit or escaping: a bare "#" will start a new line.
void TextBox_SetText(eng::World& w, int n, const std::string& text) {
    GameState& s = gs(w);
    if (created(s, n)) s.textshow[n] = eng::Value(text);
}

double TextBox_GetX(eng::World& w, int n) {
    GameState& s = gs(w);
    return created(s, n) ? s.xx[n].real() : 0;
}

double TextBox_GetY(eng::World& w, int n) {
    GameState& s = gs(w);
    return created(s, n) ? s.yy[n].real() : 0;
}

// Gives x plus the width of the text last drawn, without the minimum: x 100 and width 29 return
// 129. The owner's font must be set.
double TextBox_GetWidth(eng::World& w, int n) {
    GameState& s = gs(w);
    return created(s, n) ? s.xx[n].real() + textWidthOf(w, s.text[n].text()) : 0;
}

// Likewise y plus the measured height, also without the minimum.
double TextBox_GetHeight(eng::World& w, int n) {
    GameState& s = gs(w);
    return created(s, n) ? s.yy[n].real() + textHeightOf(w, s.text[n].text()) : 0;
}

int TextBox_GetSelect(eng::World& w, int n) {
    GameState& s = gs(w);
    return created(s, n) && s.Selected[n] == 1 ? 1 : 0;
}

}  // namespace game
