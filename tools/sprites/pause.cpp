// The pause button and the pause screen: dim layer and four buttons, drawn
// in the screen overlay at fixed points (their origin is their centre); and
// the two practice buttons in the same style.
#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

void bigButton(Registry& r, const std::string& name, int size, Rgba accent, ShapeP (*glyph)(float, float, float),
               float glyphScale) {
    r.add({name, 1, size, size, size / 2, size / 2, MaskBox{0, 0, size, size}, [=](Canvas& c, int) {
               float m = size / 2.f;
               neonPanel(c, circle(m, m, m - 12), accent, 11, 5);
               ShapeP disc = circle(m, m, m * 0.62f);
               c.fill(disc, Paint::linear({0, m * 0.4f}, mix(accent, kWhite, 0.35f), {0, m * 1.6f}, accent));
               c.fill(outline(disc, 2), mix(accent, kWhite, 0.6f));
               c.fill(glyph(m, m, size * glyphScale), kNight);
           }});
}

ShapeP playIcon(float x, float y, float s) { return playGlyph(x + s * 0.06f, y, s); }
ShapeP checkpoint(float x, float y, float s) {
    return unite(
        subtract(roundRect(x, y, s * 0.32f, s * 0.32f, s * 0.05f, 45), roundRect(x, y, s * 0.14f, s * 0.14f, 1, 45)),
        circle(x, y, s * 0.07f));
}

// The practice buttons: a flag planted (set a checkpoint) and the same flag
// with a minus (step back).
ShapeP flagGlyph(float x, float y, float s) {
    ShapeP pole = capsule({x - s * 0.22f, y - s * 0.42f}, {x - s * 0.22f, y + s * 0.42f}, s * 0.06f);
    ShapeP cloth =
        polygon({{x - s * 0.2f, y - s * 0.42f}, {x + s * 0.36f, y - s * 0.24f}, {x - s * 0.2f, y - s * 0.04f}});
    return unite(pole, cloth);
}
ShapeP flagBackGlyph(float x, float y, float s) {
    return unite(flagGlyph(x - s * 0.08f, y - s * 0.04f, s * 0.82f),
                 capsule({x + s * 0.1f, y + s * 0.34f}, {x + s * 0.42f, y + s * 0.34f}, s * 0.07f));
}

void paintPauseButton(Canvas& c, int) {
    ShapeP body = roundRect(32, 32, 24, 24, 8);
    c.glow(body, 6, withAlpha(kCyan, 0.35f));
    c.fill(body, withAlpha(kNight, 0.55f));
    c.fill(outline(offset(body, -1.5f), 3), withAlpha(mix(kCyan, kWhite, 0.4f), 0.9f));
    c.fill(pauseGlyph(32, 32, 26), withAlpha(kWhite, 0.95f));
}

void paintDim(Canvas& c, int) {
    // darker toward the edges, so the buttons in the middle stand out
    c.fill(rect(0, 0, 1024, 576), Paint::radial({512, 288}, 620, withAlpha(kNight, 0.55f), withAlpha(kInk, 0.85f)));
}

}  // namespace

void addPause(Registry& r) {
    r.add({"S_PAUSE", 1, 64, 64, 32, 32, MaskBox{0, 0, 64, 64}, paintPauseButton});
    bigButton(r, "S_PLAY", 160, kLime, playIcon, 0.36f);
    bigButton(r, "S_MENU_VUELVE", 160, kCyan, listGlyph, 0.34f);
    bigButton(r, "S_RESET", 128, kOrange, restartGlyph, 0.42f);
    bigButton(r, "S_PRACTICE", 128, kViolet, checkpoint, 0.6f);
    bigButton(r, "S_PRACTICE_SYSTEM", 128, kLime, flagGlyph, 0.42f);
    bigButton(r, "S_QUITA_ORBE", 128, kRed, flagBackGlyph, 0.46f);
    r.add({"S_CAPA", 1, 1024, 576, 0, 0, std::nullopt, paintDim});
}

}  // namespace art
