// Menu pictures: the PLAY cards, navigation, back and quit buttons, the
// settings toggles, link and credits buttons, and the menus' backdrop.
//
// Every button's origin is its centre, so the press look (scale 1.1) grows
// it in place, and its mask is its whole frame: a button answers where it is
// drawn.
#include <cmath>
#include <string>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

// Draws the menu sprites and hands them to a registry. Most entries of addMenus go through a
// button helper, which adds a record with the name, frame count, size, origin, mask and a paint
// callback. The callbacks capture by value, so they still work after the helper has returned.
// Round buttons split the work: one function picks the rim colour for a frame, and a painter draws
// the glyph on top. The backdrops are added directly, and their painters rely on the sizes
// registered for them.
MaskBox whole(int w, int h) { return {0, 0, w, h}; }

// A PLAY card: a big play glyph, "JUGAR" and the set's name.
void playCard(Registry& r, const std::string& name, const std::string& set, Rgba accent) {
    // The panel stops 12 px short of the frame on each side, which leaves room for its glow: the
    // half sizes are 110 - 12 = 98 and 85 - 12 = 73.
    const int w = 220, h = 170;
    r.add({name, 1, w, h, w / 2, h / 2, whole(w, h), [=](Canvas& c, int) {
               ShapeP body = roundRect(w / 2.f, h / 2.f, w / 2.f - 12, h / 2.f - 12, 22);
               neonPanel(c, body, accent, 10, 5);
               ShapeP disc = circle(w / 2.f, 66, 36);
               c.glow(disc, 10, withAlpha(accent, 0.5f));
               // The gradient ends are the disc's own top and bottom, 66 - 36 = 30 and 66 + 36 =
               // 102, so they must move with the disc.
               c.fill(disc, Paint::linear({0, 30}, mix(accent, kWhite, 0.35f), {0, 102}, accent));
               c.fill(playGlyph(w / 2.f + 3, 66, 38), kNight);
               neonLabel(c, "JUGAR", w / 2.f, 112, 24, accent);
               neonLabel(c, set, w / 2.f, 135, 15, accent, w - 50.f);
           }});
}

// A wide navigation button: a glyph disc on the left, the text on the right.
using Glyph = ShapeP (*)(float, float, float);
// A null glyph is allowed: the disc is then left out and the text takes the middle of the pill.
void pillButton(Registry& r, const std::string& name, const std::string& text, Rgba accent, Glyph glyph, int w = 260,
                int h = 84) {
    r.add({name, 1, w, h, w / 2, h / 2, whole(w, h), [=](Canvas& c, int) {
               // The corner radius equals the half height, so the ends are full half circles: 42 -
               // 10 = 32 at the default height of 84.
               ShapeP body = roundRect(w / 2.f, h / 2.f, w / 2.f - 10, h / 2.f - 10, h / 2.f - 10);
               neonPanel(c, body, accent, 9, 4);
               // The disc sits 4 px right of the centre of the pill's rounded end: at height 84
               // that end is centred on 10 + 32 = 42 and the disc on 46.
               float gx = h / 2.f + 4;
               if (glyph) {
                   c.fill(circle(gx, h / 2.f, h / 2.f - 20), withAlpha(accent, 0.9f));
                   c.fill(glyph(gx, h / 2.f, h / 2.f - 18), kNight);
               }
               // Centres the text between the disc and the right end. At 260 by 84 the span runs
               // from 46 + 42 - 10 = 78 to 260 - 18 = 242, so the text is centred on 160; at 200
               // by 72 it runs from 66 to 182, centred on 124.
               float tx = glyph ? (gx + h / 2.f - 10 + w - 18) / 2 : w / 2.f;
               // The last value follows that span less 6 px: 260 - (46 + 42 + 14) = 158 against
               // 164. Change the two lines together.
               neonLabel(c, text, tx, h / 2.f, 26, accent, w - (glyph ? gx + h / 2.f + 14 : 40));
           }});
}

// A round button carrying a glyph; each frame may take its own rim colour.
using Painter = std::function<void(Canvas&, int, float, float, float)>;
// Both callbacks are called without a check, so neither may be empty. The painter gets the frame
// index, the centre and a glyph size of half the button: 48 for the default 96.
void roundButton(Registry& r, const std::string& name, int frames, std::function<Rgba(int)> accentOf, Painter glyph,
                 int size = 96) {
    r.add({name, frames, size, size, size / 2, size / 2, whole(size, size), [=](Canvas& c, int f) {
               float m = size / 2.f;
               neonPanel(c, circle(m, m, m - 9), accentOf(f), 8, 4);
               glyph(c, f, m, m, size * 0.5f);
           }});
}
// For buttons whose rim keeps one colour in all frames: wraps the colour in a function that
// ignores the frame index and passes on to the overload above.
void roundButton(Registry& r, const std::string& name, int frames, Rgba accent, Painter glyph, int size = 96) {
    roundButton(
        r, name, frames, [=](int) { return accent; }, std::move(glyph), size);
}

// The glow goes down first so that the lightened shape covers its inner part and only the halo
// shows around the edge.
void fillGlyph(Canvas& c, const ShapeP& s, Rgba col) {
    c.glow(s, 5, withAlpha(col, 0.5f));
    c.fill(s, mix(col, kWhite, 0.35f));
}

ShapeP backGlyph(float cx, float cy, float s) { return arrowGlyph(cx, cy, s, 180); }
// These small wrappers fix the proportions and give the shapes the Glyph signature, so pillButton
// can take them as plain function pointers.
ShapeP levelsGlyph(float cx, float cy, float s) { return listGlyph(cx, cy, s * 0.9f); }
// A square with a square hole. At s = 24 the outer half size is 10.08 and the hole's 4.54, and
// whatever lies beneath shows through the hole.
ShapeP iconsGlyph(float cx, float cy, float s) {
    float h = s * 0.42f;
    return subtract(roundRect(cx, cy, h, h, h * 0.2f), roundRect(cx, cy, h * 0.45f, h * 0.45f, h * 0.1f));
}
ShapeP extrasGlyph(float cx, float cy, float s) { return star(cx, cy, s * 0.48f, s * 0.2f, 5); }
ShapeP quitGlyph(float cx, float cy, float s) { return crossGlyph(cx, cy, s * 0.8f); }

// Link glyphs: plain geometric pictures of what each page is.
void linkGlyph(Canvas& c, const std::string& kind, float cx, float cy, float s, Rgba col) {
    float h = s / 2;
    ShapeP g;
    if (kind == "gift") {
        g = unite(roundRect(cx, cy + h * 0.2f, h * 0.7f, h * 0.5f, 3),
                  roundRect(cx, cy - h * 0.45f, h * 0.8f, h * 0.16f, 3));
        // The ribbon slit is cut before the bow is added. The loops reach to within 0.03 h of the
        // middle and the slit is 0.08 h wide on each side, so cutting later would trim them.
        g = subtract(g, rect(cx - h * 0.08f, cy - h, cx + h * 0.08f, cy + h));
        g = unite(g, outline(ellipse(cx - h * 0.25f, cy - h * 0.7f, h * 0.22f, h * 0.14f), 3));
        g = unite(g, outline(ellipse(cx + h * 0.25f, cy - h * 0.7f, h * 0.22f, h * 0.14f), 3));
    } else if (kind == "star") {
        g = star(cx, cy, h * 0.9f, h * 0.38f, 5);
    } else if (kind == "grid") {
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the column and i / 2 the row: i = 2 gives the left cell of the lower
            // row.
            ShapeP q =
                roundRect(cx + (i % 2 ? 1 : -1) * h * 0.4f, cy + (i / 2 ? 1 : -1) * h * 0.4f, h * 0.3f, h * 0.3f, 3);
            // g is still null on the first pass, so the first square starts the shape instead of
            // being united with it.
            g = g ? unite(g, q) : q;
        }
    } else if (kind == "video") {
        g = subtract(roundRect(cx, cy, h * 0.85f, h * 0.6f, h * 0.2f), playGlyph(cx + 2, cy, h * 0.8f));
    } else if (kind == "people") {
        // Head and shoulders: the rectangle cuts the ellipse off at 0.62 h below the centre, which
        // gives the shoulders a flat base.
        g = unite(circle(cx, cy - h * 0.35f, h * 0.3f), intersect(ellipse(cx, cy + h * 0.55f, h * 0.65f, h * 0.5f),
                                                                  rect(cx - h, cy, cx + h, cy + h * 0.62f)));
    } else if (kind == "bubble") {
        g = unite(ellipse(cx, cy - h * 0.1f, h * 0.85f, h * 0.6f), polygon({{cx - h * 0.45f, cy + h * 0.2f},
                                                                            {cx - h * 0.1f, cy + h * 0.35f},
                                                                            {cx - h * 0.6f, cy + h * 0.8f}}));
        // Three dots are punched out at -0.35 h, 0 and +0.35 h, at the height of the ellipse's
        // centre.
        for (int i = -1; i <= 1; ++i) g = subtract(g, circle(cx + i * h * 0.35f, cy - h * 0.1f, h * 0.1f));
    } else if (kind == "stream") {
        // The triangle takes a quarter turn out of the square, from the centre to both lower
        // corners, so the circle cut with it is open at the bottom. The stem added last runs down
        // through that opening.
        g = unite(circle(cx, cy, h * 0.2f),
                  outline(intersect(circle(cx, cy, h * 0.5f),
                                    subtract(rect(cx - h, cy - h, cx + h, cy + h),
                                             polygon({{cx, cy}, {cx - h, cy + h}, {cx + h, cy + h}}))),
                          4));
        g = unite(g, outline(intersect(circle(cx, cy, h * 0.85f),
                                       subtract(rect(cx - h, cy - h, cx + h, cy + h),
                                                polygon({{cx, cy}, {cx - h, cy + h}, {cx + h, cy + h}}))),
                             4));
        g = unite(g, capsule({cx, cy}, {cx, cy + h * 0.85f}, 3));
    } else if (kind == "trend") {
        g = unite(capsule({cx - h * 0.8f, cy + h * 0.5f}, {cx - h * 0.25f, cy - h * 0.05f}, 3.5f),
                  capsule({cx - h * 0.25f, cy - h * 0.05f}, {cx + h * 0.1f, cy + h * 0.3f}, 3.5f));
        // Each stroke starts at the point where the one before it ended, so the line stays joined;
        // move shared points in both places.
        g = unite(g, capsule({cx + h * 0.1f, cy + h * 0.3f}, {cx + h * 0.7f, cy - h * 0.45f}, 3.5f));
        g = unite(g, polygon({{cx + h * 0.85f, cy - h * 0.65f},
                              {cx + h * 0.35f, cy - h * 0.55f},
                              {cx + h * 0.8f, cy - h * 0.1f}}));
    }
    // An unknown kind leaves g null, and then nothing is drawn inside the rim.
    if (g) fillGlyph(c, g, col);
}

// At 88 px the painter receives s = 44, so the link picture is drawn at 44 * 0.95 = 41.8.
void linkButton(Registry& r, const std::string& name, const std::string& kind, Rgba accent) {
    roundButton(
        r, name, 1, accent,
        [=](Canvas& c, int, float cx, float cy, float s) { linkGlyph(c, kind, cx, cy, s * 0.95f, accent); }, 88);
}

void creditButton(Registry& r, const std::string& name, const std::string& who, Rgba accent) {
    const int w = 220, h = 68;
    r.add({name, 1, w, h, w / 2, h / 2, whole(w, h), [=](Canvas& c, int) {
               ShapeP body = roundRect(w / 2.f, h / 2.f, w / 2.f - 9, h / 2.f - 9, 14);
               neonPanel(c, body, accent, 8, 3);
               fillGlyph(c, star(34, h / 2.f, 13, 5.5f, 5), accent);
               // The text centre moves 14 px right to make way for the star. A span of 220 - 80 =
               // 140 about x 124 runs from 54 to 194, clear of the star's tip at 34 + 13 = 47.
               neonLabel(c, who, w / 2.f + 14, h / 2.f, 22, accent, w - 80.f);
           }});
}

// The menu floor strip, drawn in greys so the purple tint of the play
// styles shows through; one screen wide, a neon edge on top.
void paintFloor(Canvas& c, bool tinted, int h = 160) {
    // The width comes from the canvas but the depth from h, since a frame may be taller than its
    // strip: the 340 px frame is painted only in its top 160.
    const int w = c.width();
    Rgba base = tinted ? grey(0.55f) : hex(0x1D2B66);
    Rgba line = tinted ? kWhite : kCyan;
    c.fill(rect(0, 8, w, h), Paint::linear({0, 8}, base, {0, static_cast<float>(h)}, withAlpha(base, 0.05f)));
    // 1024 / 128 gives eight whole panels, so strips laid side by side carry on the pattern
    // without a break.
    for (int x = 0; x < w; x += 128) {
        c.fill(rect(x, 8, x + 2.f, h), withAlpha(line, 0.22f));
        c.fill(roundRect(x + 64.f, 72, 34, 34, 6), withAlpha(line, 0.07f));
    }
    c.fill(rect(0, 72, w, 74), withAlpha(line, 0.15f));
    c.glow(rect(0, 6, w, 10), 8, withAlpha(line, 0.6f));
    c.fill(rect(0, 6, w, 10), line);
}

// A seamless tile for the menu rooms' background: a flat night blue, a
// faint grid and a few softly lit cells (flat, so the repeats never seam).
void paintMenuBack(Canvas& c, int) {
    const int s = c.width();
    c.fill(rect(0, 0, s, s), hex(0x0E1030));
    // Lines are drawn only on the left and top of each cell; the next tile supplies the line at
    // the far edge, so none is doubled at a join.
    for (int i = 0; i < s; i += 64) {
        c.fill(rect(i, 0, i + 1.f, s), withAlpha(kBlue, 0.16f));
        c.fill(rect(0, i, s, i + 1.f), withAlpha(kBlue, 0.16f));
    }
    // A fixed seed keeps the lit cells in the same places on each run.
    Rng rng(7);
    for (int k = 0; k < 7; ++k) {
        // Picks a cell, not a pixel: 512 / 64 gives 8 columns and rows. Two picks may hit the same
        // cell, and their faint colours then add up.
        int gx = rng.below(s / 64), gy = rng.below(s / 64);
        Rgba col = (k % 3 == 0) ? kMagenta : (k % 3 == 1 ? kCyan : kViolet);
        // The extra 1 px keeps the light off the grid line at the cell's left and top, and the
        // cell ends at 64, so nothing spills past the tile.
        c.fill(rect(gx * 64 + 1.f, gy * 64 + 1.f, gx * 64 + 64.f, gy * 64 + 64.f), withAlpha(col, 0.045f));
        c.fill(outline(rect(gx * 64 + 1.5f, gy * 64 + 1.5f, gx * 64 + 63.5f, gy * 64 + 63.5f), 1),
               withAlpha(col, 0.12f));
    }
}

// The positions are absolute within the 640 by 160 frame registered in addMenus: y 80 is its
// middle, and the word sits right of centre because the emblem takes the left.
void paintTitle(Canvas& c, int) {
    emblem(c, 70, 80, 96, -8);
    titleWord(c, "KALVORIN", 350, 80, 64);
}

// Icons scattered at the edges of the screen, for the garage room.
void paintDecoIcons(Canvas& c, int) {
    // The icons depend on the seed and on the order of the draws below; adding or swapping one
    // moves the icons that follow.
    Rng rng(21);
    const Rgba cols[] = {kCyan, kMagenta, kLime, kYellow, kOrange, kViolet};
    for (int k = 0; k < 18; ++k) {
        bool left = k % 2 == 0;
        // The two bands mirror each other on a 1024 px screen: 1024 - 150 = 874 and 1024 - 20 =
        // 1004. Sides alternate, so nine icons fall on each.
        float x = left ? rng.uniform(20, 150) : rng.uniform(874, 1004);
        float y = rng.uniform(30, 546), s = rng.uniform(22, 46), a = rng.uniform(-30, 30);
        // Even k goes left and 6 is even, so the left side gets cyan, lime and orange and the
        // right magenta, yellow and violet.
        Rgba col = cols[k % 6];
        ShapeP q = roundRect(x, y, s / 2, s / 2, s * 0.12f, a);
        c.glow(q, 6, withAlpha(col, 0.25f));
        c.fill(q, withAlpha(mix(col, kNight, 0.6f), 0.6f));
        c.fill(outline(q, 2.5f), withAlpha(col, 0.7f));
        c.fill(roundRect(x, y, s / 5, s / 5, 2, a), withAlpha(col, 0.7f));
    }
}

}  // namespace

void addMenus(Registry& r) {
    playCard(r, "S_PLAY_VANTOR", "VANTOR", kCyan);
    playCard(r, "S_PLAY_NEMBRA", "NEMBRA", kMagenta);
    playCard(r, "S_PLAY_ZENVAR", "ZENVAR", kLime);
    playCard(r, "S_PLAY_3D", "3D", kOrange);

    pillButton(r, "S_LEVELS", "NIVELES", kCyan, levelsGlyph);
    pillButton(r, "S_ICONOS", "ICONOS", kMagenta, iconsGlyph);
    pillButton(r, "S_EXTRAS_PRINCIPAL", "EXTRAS", kYellow, extrasGlyph);
    pillButton(r, "S_SALIR", "SALIR", kRed, quitGlyph, 200, 72);

    // Returns a painter that holds its own copy of the colour; a reference to the parameter would
    // dangle once this lambda returns.
    auto back = [](Rgba accent) {
        return
            [=](Canvas& c, int, float cx, float cy, float s) { fillGlyph(c, backGlyph(cx - 2, cy, s * 0.8f), accent); };
    };
    for (const char* n :
         {"S_ATRAS_PRINCIPAL", "S_TRAS_PRINCIPAL_SIN_BACK", "S_ATRAS_LEVELS", "S_ATRAS_PRINCIPAL_02", "S_OBJECT364"})
        roundButton(r, n, 1, kCyan, back(kCyan));
    roundButton(r, "S_OBJECT381", 1, kViolet,
                [](Canvas& c, int, float cx, float cy, float s) { emblem(c, cx, cy, s * 0.62f, -12); });

    // toggles: frame 0 is the normal state, frame 1 the switched one
    // toggles: the rim turns red with the switch, so the state reads at a glance
    roundButton(
        r, "S_SOUN", 2, [](int f) { return f == 0 ? kLime : kRed; },
        [](Canvas& c, int f, float cx, float cy, float s) {
            // Repeats the rim's choice of colour, so the two must be changed together.
            Rgba col = f == 0 ? kLime : kRed;
            ShapeP g = speakerGlyph(cx - s * 0.12f, cy, s * 0.7f);
            if (f == 0) {
                for (float rr : {0.3f, 0.48f}) {
                    // The triangle has its tip at the circles' centre and opens to the right, so
                    // only the right-hand part of each ring is left as a sound wave.
                    ShapeP arc = intersect(outline(circle(cx - s * 0.05f, cy, s * rr), s * 0.07f),
                                           polygon({{cx - s * 0.05f, cy}, {cx + s, cy - s}, {cx + s, cy + s}}));
                    g = unite(g, arc);
                }
            } else {
                // The cross takes the place of the waves, so the state can be told by shape as
                // well as by colour.
                g = unite(g, crossGlyph(cx + s * 0.3f, cy, s * 0.38f));
            }
            fillGlyph(c, g, col);
        });
    roundButton(
        r, "S_INF", 2, [](int f) { return f == 0 ? kYellow : grey(0.6f); },
        [](Canvas& c, int f, float cx, float cy, float s) {
            // full detail: a sparkling square; low detail: the bare square
            ShapeP q = roundRect(cx - s * 0.05f, cy + s * 0.05f, s * 0.24f, s * 0.24f, 3);
            if (f == 0) {
                fillGlyph(c, q, kYellow);
                // The sparkles are painted as separate glyphs, so each has a glow of its own.
                fillGlyph(c, star(cx + s * 0.26f, cy - s * 0.24f, s * 0.16f, s * 0.05f, 4), kYellow);
                fillGlyph(c, star(cx - s * 0.3f, cy - s * 0.3f, s * 0.09f, s * 0.03f, 4), kYellow);
            } else {
                fillGlyph(c, outline(q, s * 0.08f), grey(0.7f));
            }
        });
    roundButton(r, "S_INFO_GAME", 1, kBlue, [](Canvas& c, int, float cx, float cy, float s) {
        ShapeP g;
        for (int i = 0; i < 4; ++i) {
            // Signs for the four corners: i = 0 is top left, 1 top right, 2 bottom left, 3 bottom
            // right.
            float sx = i % 2 ? 1.f : -1.f, sy = i / 2 ? 1.f : -1.f;
            Vec corner{cx + sx * s * 0.32f, cy + sy * s * 0.32f};
            // Subtracting the sign sends both arms back toward the middle. They run from 0.32 s to
            // 0.12 s off centre, which leaves a gap in each side of the square.
            ShapeP l = unite(capsule(corner, {corner.x - sx * s * 0.2f, corner.y}, s * 0.05f),
                             capsule(corner, {corner.x, corner.y - sy * s * 0.2f}, s * 0.05f));
            g = g ? unite(g, l) : l;
        }
        fillGlyph(c, g, kBlue);
    });

    // The third argument must match a branch of linkGlyph letter for letter, or the button keeps
    // its rim but has no picture.
    linkButton(r, "S_FREE_STUFF", "gift", kLime);
    linkButton(r, "S_RATES", "star", kYellow);
    linkButton(r, "S_MORE_GAMES", "grid", kCyan);
    linkButton(r, "S_YT_XD", "video", kRed);
    linkButton(r, "S_FB", "people", kBlue);
    linkButton(r, "S_TW_XD", "bubble", kCyan);
    linkButton(r, "S_DC", "stream", kViolet);
    linkButton(r, "S_TENDENCIAS", "trend", kOrange);

    creditButton(r, "S_CORVIN", "CORVIN", kMagenta);
    creditButton(r, "S_MIRANEX", "MIRANEX", kCyan);
    creditButton(r, "S_TOBALDO", "TOBALDO", kLime);

    // The strip comes back in at y 770, below the screen: its floor, the
    // frame's top 160 px, lies 330 px above its origin, so a strip there shows
    // from y 440 to 600.
    r.add({"S_PISO_MENU_XD", 1, 1024, 340, 0, 330, MaskBox{0, 0, 1024, 160},
           [](Canvas& c, int) { paintFloor(c, true); }});
    // Here the frame is exactly the default 160 px deep, so the strip fills it, with the origin at
    // the top left.
    r.add(
        {"S_PISO_LEVELS", 1, 1024, 160, 0, 0, MaskBox{0, 0, 1024, 160}, [](Canvas& c, int) { paintFloor(c, false); }});
    // The side must stay a multiple of 64, or the last row and column of cells would be cut at the
    // join. The backdrops carry no mask.
    r.add({"S_FONDO_MENU", 1, 512, 512, 0, 0, std::nullopt, paintMenuBack});
    r.add({"S_TITULO_QX_KALV", 1, 640, 160, 320, 80, std::nullopt, paintTitle});
    // The painter's fixed ranges, up to x 1004 and y 546, assume this frame of 1024 by 576.
    r.add({"S_DECO_ICONS", 1, 1024, 576, 0, 0, std::nullopt, paintDecoIcons});
}

}  // namespace art
