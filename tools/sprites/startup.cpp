// Start-up pictures: the splash, the loading bar, the opening transition,
// the level cover, the freeze marker and the save badge; and the pictures and
// markers of the small leftover objects.
//
// Frame counts set how long these play (the engine advances one frame per
// step unless the object sets another speed), so they are kept short: the
// player sees the splash and the loading bar at every start.
#include <algorithm>
#include <cmath>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float easeOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
// Overshoots a little before settling: the emblem "pops" in.
float easeBack(float t) {
    const float k = 1.7f;
    t -= 1;
    return 1 + t * t * ((k + 1) * t + k);
}

// The splash: 40 frames (two thirds of a second at one frame per step).
constexpr int kSplashFrames = 40;
void paintSplash(Canvas& c, int f) {
    float t = static_cast<float>(f) / (kSplashFrames - 1);
    float fadeOut = clamp01((1 - t) / 0.15f);  // the last frames fade to the next room
    float pop = easeBack(clamp01(t / 0.35f));
    float cx = 200, cy = 86;
    if (pop > 0.01f) emblem(c, cx, cy, 104 * pop, (1 - clamp01(t / 0.35f)) * -90, fadeOut);
    float word = clamp01((t - 0.25f) / 0.3f);
    if (word > 0) titleWord(c, "KALVORIN", cx, 178 + (1 - easeOut(word)) * 14, 46, word * fadeOut);
    // a bright line sweeps under the word once it stands
    float sweep = clamp01((t - 0.55f) / 0.3f);
    if (sweep > 0 && sweep < 1) {
        float x = 60 + sweep * 280;
        c.fill(capsule({x - 40, 204}, {x + 40, 204}, 1.5f), withAlpha(kCyan, fadeOut));
        c.glow(capsule({x - 20, 204}, {x + 20, 204}, 1.5f), 8, withAlpha(kCyan, 0.6f), fadeOut);
    }
}

// The loading bar: 54 frames, at 0.9 frames per step one second. The emblem
// turns above it; the origin is the bar's centre, so the bar stands where
// the room places the object and the emblem rises above.
constexpr int kLoadingFrames = 54;
constexpr float kBarY = 122;
void paintLoading(Canvas& c, int f) {
    float t = static_cast<float>(f) / (kLoadingFrames - 1);
    emblem(c, 160, 50, 64, -t * 90, 0.9f);
    ShapeP frame = roundRect(160, kBarY, 140, 11, 11);
    c.glow(frame, 6, withAlpha(kCyan, 0.35f));
    c.fill(frame, kNight);
    float fill = easeOut(t) * 272;
    if (fill > 1) {
        ShapeP bar = intersect(roundRect(160, kBarY, 136, 7, 7), rect(24, 0, 24 + fill, 160));
        c.fill(bar, Paint::linear({24, 0}, kBlue, {296, 0}, kCyan));
        c.fill(intersect(bar, rect(0, kBarY - 7, 320, kBarY - 2)), withAlpha(kWhite, 0.35f));
        // a moving glint keeps the bar alive
        float gx = 24 + std::fmod(f * 9.f, 300.f);
        c.fill(
            intersect(bar, polygon({{gx, kBarY - 7}, {gx + 10, kBarY - 7}, {gx + 2, kBarY + 7}, {gx - 8, kBarY + 7}})),
            withAlpha(kWhite, 0.5f));
    }
    c.fill(outline(frame, 3), mix(kCyan, kWhite, 0.3f));
}

// The transitions are tiny pictures drawn 30 or 40 times larger: each pixel
// is one cell of a mosaic that sweeps across the screen, crisp when scaled
// with nearest sampling and soft when scaled smoothly.
float cellWave(float x, float y, float cx, float cy, float spread) {
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / spread;
}

// Opening: 24 frames, 12 steps at 2 frames per step. Cells clear from the
// centre outward; the front glows.
constexpr int kOpenFrames = 24;
void paintOpen(Canvas& c, int f) {
    float t = static_cast<float>(f) / (kOpenFrames - 1);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            float w = cellWave(x + 0.5f, y + 0.5f, 17.1f, 9.6f, 20.f);  // 0 centre, 1 corner
            float local = clamp01((t * 1.35f - w * 0.9f) / 0.35f);      // 0 covered, 1 open
            float edge = local > 0 && local < 1 ? std::sin(local * 3.14159f) : 0;
            Rgba col = mix(kNight, kCyan, edge * 0.45f);
            c.blendPixel(x, y, col, 1 - local);
        }
}

// Closing: 32 frames, 16 steps: cells fill from left to right, the screen is
// covered by the 12th step and stays covered past the room change at 15.
constexpr int kCloseFrames = 32;
void paintClose(Canvas& c, int f) {
    float t = static_cast<float>(f) / 22.f;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            float w = (x + 0.5f) / c.width() * 0.8f + ((x + y) % 3) * 0.05f;
            float local = clamp01((t * 1.3f - w) / 0.3f);  // 0 clear, 1 covered
            float edge = local > 0 && local < 1 ? std::sin(local * 3.14159f) : 0;
            Rgba col = mix(kNight, kMagenta, edge * 0.45f);
            c.blendPixel(x, y, col, local);
        }
}

// The level cover seen during the short wait before the first spawn.
void paintCover(Canvas& c, int) {
    c.fill(rect(0, 0, 1024, 576), Paint::radial({512, 288}, 640, kDeep, kNight));
    for (int i = 0; i < 16; ++i) c.fill(rect(i * 64.f, 0, i * 64.f + 1, 576), withAlpha(kBlue, 0.08f));
    for (int j = 0; j < 9; ++j) c.fill(rect(0, j * 64.f, 1024, j * 64.f + 1), withAlpha(kBlue, 0.08f));
    emblem(c, 512, 270, 110);
    for (int i = 0; i < 3; ++i) c.fill(circle(488 + i * 24.f, 370, 6), withAlpha(kCyan, 0.5f + 0.25f * i));
}

// The freeze marker: a turning ice crystal, 8 frames.
void paintFreeze(Canvas& c, int f) {
    float a = f * 7.5f;
    ShapeP flake = circle(32, 32, 5);
    for (int i = 0; i < 6; ++i) {
        float ang = (a + i * 60) * 3.14159f / 180;
        Vec tip{32 + 24 * std::cos(ang), 32 + 24 * std::sin(ang)};
        flake = unite(flake, capsule({32, 32}, tip, 2.5f));
        Vec mid{32 + 14 * std::cos(ang), 32 + 14 * std::sin(ang)};
        for (float side : {-1.f, 1.f}) {
            float b = ang + side * 0.7f;
            flake = unite(flake, capsule(mid, {mid.x + 8 * std::cos(b), mid.y + 8 * std::sin(b)}, 2));
        }
    }
    c.glow(flake, 8, withAlpha(kCyan, 0.5f));
    c.fill(flake, mix(kCyan, kWhite, 0.6f));
}

// The save badge of the menus: a disk with a tick.
void paintSaveBadge(Canvas& c, int) {
    ShapeP body = circle(48, 48, 38);
    neonPanel(c, body, kLime, 8, 4);
    ShapeP disk = subtract(roundRect(48, 48, 20, 20, 4), rect(36, 28, 58, 40));
    c.fill(disk, mix(kLime, kWhite, 0.4f));
    c.fill(capsule({37, 52}, {45, 60}, 3), kNight);
    c.fill(capsule({45, 60}, {60, 44}, 3), kNight);
}

// The fading splash card: emblem and title side by side.
void paintTitleCard(Canvas& c, int) {
    emblem(c, 90, 100, 110, -8);
    titleWord(c, "KALVORIN", 320, 100, 56);
}

// The exit sign of the leftover objects: it blinks in at 0.1 frames per step
// (6 frames, a second), then its second sprite shows frame 58 of 60, the
// door nearly shut.
void paintExitSign(Canvas& c, int f) {
    float a = (f + 1) / 6.f;
    ShapeP door = roundRect(32, 34, 16, 24, 3);
    c.glow(door, 6, withAlpha(kLime, 0.4f * a));
    c.fill(outline(door, 3), withAlpha(kLime, a));
    c.fill(arrowGlyph(36, 34, 22, 0), withAlpha(kWhite, a));
}

void paintClosingDoor(Canvas& c, int f) {
    float open = 1 - f / 59.f;
    ShapeP frame = roundRect(32, 34, 16, 24, 3);
    c.fill(outline(frame, 3), kLime);
    c.fill(rect(17, 11, 17 + 30 * (1 - open), 57), withAlpha(mix(kLime, kNight, 0.5f), 0.9f));
}

// A plain white badge the game tints orange, then fuchsia.
void paintTintBadge(Canvas& c, int) {
    ShapeP s = regular(32, 32, 26, 6, 0);
    c.glow(s, 6, withAlpha(kWhite, 0.35f));
    c.fill(s, grey(0.85f));
    c.fill(outline(offset(s, -2), 4), kWhite);
}

// Markers of the small leftover objects, so a developer room shows where they
// stand: a dim tile with a neon rim and a glyph.
ShapeP rightGlyph(float x, float y, float s) { return arrowGlyph(x, y, s, 0); }
ShapeP breakGlyph(float x, float y, float s) { return crossGlyph(x, y, s); }
ShapeP twoTapsGlyph(float x, float y, float s) {
    return unite(circle(x - s * 0.25f, y, s * 0.16f), circle(x + s * 0.25f, y, s * 0.16f));
}
ShapeP wallGlyph(float x, float y, float s) {
    return unite(rect(x - s * 0.4f, y - s * 0.45f, x - s * 0.2f, y + s * 0.45f),
                 rect(x + s * 0.2f, y - s * 0.45f, x + s * 0.4f, y + s * 0.45f));
}
ShapeP barGlyph(float x, float y, float s) { return roundRect(x, y, s * 0.45f, s * 0.1f, s * 0.08f); }
ShapeP flipsGlyph(float x, float y, float s) {
    return unite(arrowGlyph(x - s * 0.18f, y, s * 0.6f, 0), arrowGlyph(x + s * 0.18f, y, s * 0.6f, 0));
}

void addMarker(Registry& r, const std::string& name, Rgba accent, ShapeP (*glyph)(float, float, float)) {
    r.add({name, 1, 64, 64, 0, 0, MaskBox{4, 4, 60, 60}, [=](Canvas& c, int) {
               neonPanel(c, roundRect(32, 32, 26, 26, 8), accent, 6, 3);
               c.fill(glyph(32, 32, 30), mix(accent, kWhite, 0.5f));
           }});
}

}  // namespace

void addStartup(Registry& r) {
    addMarker(r, "S_OBJECT323", kCyan, rightGlyph);
    addMarker(r, "S_FLIPS", kMagenta, flipsGlyph);
    addMarker(r, "S_OBJECT305", kRed, breakGlyph);
    addMarker(r, "S_DOBLE_TAP_TECNOLOGI", kBlue, twoTapsGlyph);
    addMarker(r, "S_PAREDES", kOrange, wallGlyph);
    addMarker(r, "S_BARRA", kYellow, barGlyph);
    addMarker(r, "S_OBJECT328", kYellow, barGlyph);
    r.add({"S_EXIT_GAME", 6, 64, 64, 32, 32, MaskBox{8, 8, 56, 56}, paintExitSign});
    r.add({"sprite515", 60, 64, 64, 32, 32, MaskBox{8, 8, 56, 56}, paintClosingDoor});
    r.add({"S_COLORKJEFIUHDSKFH", 1, 64, 64, 32, 32, MaskBox{6, 6, 58, 58}, paintTintBadge});
    r.add({"S_INICIO", kSplashFrames, 400, 225, 200, 112, std::nullopt, paintSplash});
    r.add({"S_BARRA_LOADING", kLoadingFrames, 320, 140, 160, static_cast<int>(kBarY), std::nullopt, paintLoading});
    r.add({"S_OPEN", kOpenFrames, 36, 20, 0, 0, MaskBox{0, 0, 36, 20}, paintOpen});
    r.add({"S_OBJECT382", kCloseFrames, 26, 15, 0, 0, std::nullopt, paintClose});
    r.add({"S_CARGA_ESPECIAL", 1, 1024, 576, 0, 0, std::nullopt, paintCover});
    r.add({"S_CARGA_XD", 8, 64, 64, 32, 32, MaskBox{0, 0, 64, 64}, paintFreeze});
    r.add({"S_OBJECT333", 1, 96, 96, 48, 48, MaskBox{8, 8, 88, 88}, paintSaveBadge});
    r.add({"S_OBJECT383", 1, 520, 200, 260, 100, std::nullopt, paintTitleCard});
}

}  // namespace art
