// The house style shared by every group: colours, the neon panel and label,
// and the small glyphs (arrows, play, pause...) the buttons carry.
#pragma once

#include <string>

#include "canvas.h"

namespace art::style {

// Backgrounds are near-black blues; accents are saturated neon colours.
inline const Rgba kNight = hex(0x0A0B1E);
inline const Rgba kDeep = hex(0x14163A);
inline const Rgba kCyan = hex(0x25F4FF);
inline const Rgba kMagenta = hex(0xFF2BD6);
inline const Rgba kLime = hex(0x8CFF3A);
inline const Rgba kYellow = hex(0xFFE23A);
inline const Rgba kOrange = hex(0xFF8A24);
inline const Rgba kRed = hex(0xFF3355);
inline const Rgba kViolet = hex(0x9A5CFF);
inline const Rgba kBlue = hex(0x3A7BFF);
inline const Rgba kWhite = hex(0xFFFFFF);
inline const Rgba kInk = hex(0x05050C);

// A dark glassy body with a glowing neon rim: every button and panel.
void neonPanel(Canvas& c, const ShapeP& body, Rgba accent, float glow = 10, float rim = 4);
// Bright text with a soft coloured halo and a thin dark edge.
void neonLabel(Canvas& c, const std::string& text, float cx, float cy, int size, Rgba accent, float maxWidth = 0);

// The game's emblem: a neon cube with an inner cube and a spark, s pixels wide.
void emblem(Canvas& c, float cx, float cy, float s, float angleDeg = 0, float opacity = 1);
// The title word in the house lettering.
void titleWord(Canvas& c, const std::string& word, float cx, float cy, int size, float opacity = 1);

// Glyphs, centred on (cx, cy) and about `s` pixels across.
ShapeP playGlyph(float cx, float cy, float s);
ShapeP pauseGlyph(float cx, float cy, float s);
ShapeP arrowGlyph(float cx, float cy, float s, float angleDeg);  // 0 points right
ShapeP restartGlyph(float cx, float cy, float s);
ShapeP listGlyph(float cx, float cy, float s);
ShapeP gearGlyph(float cx, float cy, float s);
ShapeP crossGlyph(float cx, float cy, float s);
ShapeP speakerGlyph(float cx, float cy, float s);

}  // namespace art::style
