// The text field: one line of keyboard entry drawn in the room, kept in
// global tables by field number so any object may own a field.
//
// The owner calls TextBox_Create once; each step TextBox_Step, then
// TextBox_Click, then reads the text; at each drawing it sets the font and
// colour, then calls TextBox_DrawBackground and TextBox_Draw. Text is UTF-8:
// lengths, the limit, Backspace and the mask count whole code points. A field
// number never created does nothing, and its getters give "" or 0.
#pragma once

#include <cstdint>
#include <string>

namespace eng {
class World;
}

namespace game {

void TextBox_Create(eng::World& w, int n, double x, double y, int inputType, const std::string& placeholder);
void TextBox_AllowChar(eng::World& w, int n, bool enter, bool space);
void TextBox_Select(eng::World& w, int n, bool on);
void TextBox_Pass(eng::World& w, int n, bool on);
void TextBox_TextAlign(eng::World& w, int n, int align);
void TextBox_MaxChar(eng::World& w, int n, int limit);
// Types the keyboard record's key into a selected field and clears the record.
void TextBox_Step(eng::World& w, int n);
// On a left press this step: selects when strictly inside the box, else deselects.
void TextBox_Click(eng::World& w, int n, double margin, double minWidth, double minHeight);
void TextBox_Draw(eng::World& w, int n);
// Measures the shown text of the last drawing and draws the rounded backdrop.
void TextBox_DrawBackground(eng::World& w, int n, double margin, double minWidth, double minHeight, double radius,
                            std::uint32_t colourA, std::uint32_t colourB, int colourMode);
void TextBox_backalign(eng::World& w, int n, double margin);
void TextBox_ResetText(eng::World& w, int n);
std::string TextBox_GetText(eng::World& w, int n, bool reset);
void TextBox_SetText(eng::World& w, int n, const std::string& s);
double TextBox_GetX(eng::World& w, int n);
double TextBox_GetY(eng::World& w, int n);
double TextBox_GetWidth(eng::World& w, int n);
double TextBox_GetHeight(eng::World& w, int n);
int TextBox_GetSelect(eng::World& w, int n);

// The width and height of a string as drawn in the current font (a bare "#"
// starts a line, "\#" shows one "#").
double textWidthOf(eng::World& w, const std::string& s);
double textHeightOf(eng::World& w, const std::string& s);

}  // namespace game
