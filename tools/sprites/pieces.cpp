// Level pieces beyond blocks and spikes: portals, speed portals, teleports,
// orbs, pads and the invisible triggers' editor marker.
//
// Portals are three grid cells tall with their origin at the top-left, like
// the other pieces; orbs have theirs at the centre because they throb in
// scale about it.
#include <algorithm>
#include <cmath>
#include <string>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

// A tall six-sided frame of light with a small sign at its middle.
ShapeP portalFrame(float inset) {
    // A larger inset draws the sides and tips inward, while the shoulders stay at y 40 and 152.
    // Inset 4 gives sides at x 14 and 50 and tips at y 10 and 182; inset 16 gives x 26 and 38. It
    // must stay below 22, where the sides meet.
    return polygon(
        {{32, 6 + inset}, {54 - inset, 40}, {54 - inset, 152}, {32, 186 - inset}, {10 + inset, 152}, {10 + inset, 40}});
}

// The sign is a function that builds its shape around a given centre. It may be empty, and the
// portal is then drawn without one.
void portal(Registry& r, const std::string& name, Rgba col, std::function<ShapeP(float, float)> sign) {
    r.add({name, 1, 64, 192, 0, 0, MaskBox{12, 6, 52, 186}, [=](Canvas& c, int) {
               // A 7 px stroke along inset 4 puts the ring's inner sides near x 17.5 and 46.5.
               // That leaves 14.5 px on each side of the centre for the sign and its dark rim.
               ShapeP ring = outline(portalFrame(4), 7);
               // The faint filling goes down first, so the glow and the ring lie over its edge.
               c.fill(portalFrame(6), withAlpha(col, 0.16f));
               c.glow(ring, 10, withAlpha(col, 0.55f));
               c.fill(ring, Paint::linear({0, 12}, mix(col, kWhite, 0.5f), {0, 180}, col));
               c.fill(outline(portalFrame(16), 2), withAlpha(col, 0.5f));
               for (float y : {62.f, 130.f}) c.fill(rect(22, y, 42, y + 2), withAlpha(col, 0.6f));
               // Calling an empty std::function would throw, hence the test.
               if (sign) {
                   ShapeP s = sign(32, 96);
                   // The same shape grown by 2.5 px goes underneath in dark, so the white sign
                   // keeps a clear edge against the thin inner frame.
                   c.fill(offset(s, 2.5f), kNight);
                   c.fill(s, kWhite);
               }
           }});
}

// Two cells tall, with the speed shown by the number of chevrons stacked in the body.
void speedPortal(Registry& r, const std::string& name, int arrows, Rgba col) {
    r.add({name, 1, 64, 128, 0, 0, MaskBox{8, 8, 56, 120}, [=](Canvas& c, int) {
               ShapeP body = roundRect(32, 64, 24, 56, 10);
               c.glow(body, 8, withAlpha(col, 0.45f));
               c.fill(body, withAlpha(mix(kNight, col, 0.25f), 0.85f));
               c.fill(outline(body, 4), col);
               // The spacing is 13 px until the stack would pass 90 px: six arrows still get 13,
               // as 90 / 6 is 15, while seven get 90 / 7, about 12.86.
               const float gap = std::min(13.f, 90.f / arrows);
               for (int i = 0; i < arrows; ++i) {
                   // Spreads the stack evenly about y 64: three arrows fall at 51, 64 and 77. The
                   // half height follows the spacing, so neighbours stay apart.
                   float y = 64 + (i - (arrows - 1) / 2.f) * gap, h = std::min(6.f, gap * 0.4f);
                   c.fill(outline(polygon({{22, y - h}, {42, y}, {22, y + h}}), 2.5f), kWhite);
               }
           }});
}

// Must lie below any angle in use. Zero cannot mark "none", because it is a real direction, to the
// right.
constexpr float kNoArrow = -1000;  // an orb with no direction of its own

// An orb: a ring with four ticks around a diamond core.
void orb(Registry& r, const std::string& name, Rgba col, float arrow) {
    // The origin is the middle of the frame, and the drawing is built around the same point (32,
    // 32), so scaling does not shift the orb.
    r.add({name, 1, 64, 64, 32, 32, MaskBox{6, 6, 58, 58}, [=](Canvas& c, int) {
               c.glow(circle(32, 32, 22), 10, withAlpha(col, 0.5f));
               c.fill(outline(circle(32, 32, 24), 3.5f), mix(col, kWhite, 0.3f));
               // Each bar is centred on the orb and 58 px long, so it crosses the whole ring and
               // sticks out on both sides, by about 3 px past the ring's outer edge at 25.75.
               for (int i = 0; i < 4; ++i) c.fill(roundRect(32, 32, 2.2f, 29, 1, i * 90.f), withAlpha(col, 0.9f));
               // Clears the bars and the glow from the inside, leaving only the ends as ticks. It
               // must come after them and before the core; radius 21 stops short of the ring's
               // inner edge at 22.25.
               c.erase(circle(32, 32, 21));
               ShapeP core = roundRect(32, 32, 12, 12, 2.5f, 45);
               // The square is turned by 45 degrees to make the diamond, and the gradient runs
               // from pale at the top to the full colour below.
               c.fill(core, Paint::linear({0, 18}, mix(col, kWhite, 0.6f), {0, 46}, col));
               c.fill(outline(core, 2), mix(col, kWhite, 0.7f));
               if (arrow > kNoArrow) {
                   c.fill(arrowGlyph(32, 32, 14, arrow), kNight);
                   // the sparks hide the core, so the way it sends also points out of the ring
                   ShapeP tip = transformed(polygon({{31.5f + 32, 32}, {19 + 32, 24}, {19 + 32, 40}}), 32, 32, arrow);
                   // The tip is built pointing right, from x 51 to 63.5, and then turned about the
                   // orb's centre by the arrow's angle. The dark copy goes first and leaves a 1.5
                   // px rim.
                   c.fill(offset(tip, 1.5f), kNight);
                   c.fill(tip, mix(col, kWhite, 0.55f));
               }
           }});
}

// A pad: a low plate with chevrons that point where it throws (degrees,
// counter-clockwise from the right: 90 is straight up, 180 a turn left).
void pad(Registry& r, const std::string& name, Rgba col, float throwAngle) {
    // Only angles above 180 count as flipped, so a turn left at exactly 180 keeps its plate on the
    // floor.
    const bool flipped = throwAngle > 180;  // it hangs from a ceiling
    // The mask is the 16 px strip along the surface, at the top or the bottom of the cell; the
    // chevrons reach beyond it.
    r.add({name, 1, 64, 64, 0, 0, flipped ? MaskBox{4, 0, 60, 16} : MaskBox{4, 48, 60, 64}, [=](Canvas& c, int) {
               // base is the edge that touches the surface and dir points away from it, so the
               // same formulas serve floor and ceiling.
               float base = flipped ? 0.f : 64.f, dir = flipped ? 1.f : -1.f;
               ShapeP plate = polygon({{4, base}, {12, base + dir * 10}, {52, base + dir * 10}, {60, base}});
               c.glow(plate, 9, withAlpha(col, 0.6f));
               c.fill(plate, Paint::linear({0, base + dir * 10}, mix(col, kWhite, 0.5f), {0, base}, col));
               // The sine is negated because y grows downward on the canvas: 90 degrees gives (0,
               // -1), which is up.
               const float a = throwAngle * 3.14159265f / 180, ux = std::cos(a), uy = -std::sin(a);
               // a sideways pair stands higher, clear of the plate, and centred
               const float x0 = 32 - ux * 4.5f, y0 = base + dir * (16 + 12 * std::abs(ux));
               // Two chevrons 9 px apart, the second fainter at 0.5. Thrown up, they sit at y 48
               // and 39 on x 32. Thrown right, they sit at x 27.5 and 36.5 on y 36, so the pair is
               // centred on the cell.
               for (int i = 0; i < 2; ++i) {
                   const float cx = x0 + ux * 9 * i, cy = y0 + uy * 9 * i;
                   // The wings lie 10 px to either side, at right angles to the throw, and the tip
                   // 6 px ahead. For a throw straight up that is (cx + 10, cy), (cx, cy - 6) and
                   // (cx - 10, cy).
                   c.fill(outline(polygon({{cx - 10 * uy, cy + 10 * ux},
                                           {cx + 6 * ux, cy + 6 * uy},
                                           {cx + 10 * uy, cy - 10 * ux}}),
                                  2.5f),
                          withAlpha(col, 0.8f - 0.3f * i));
               }
           }});
}

// What the invisible triggers show, should a room make them visible.
void paintMarker(Canvas& c, int) {
    // Half a side of 16 turned by 45 degrees reaches under 23 px from the centre, so the diamond
    // fits the 64 px cell.
    ShapeP d = roundRect(32, 32, 16, 16, 3, 45);
    c.fill(d, withAlpha(kWhite, 0.25f));
    c.fill(outline(d, 2), withAlpha(kWhite, 0.6f));
}

}  // namespace

void addPieces(Registry& r) {
    // Wraps a lambda in the std::function type that portal takes for its sign.
    auto glyph = [](auto f) { return std::function<ShapeP(float, float)>(f); };
    auto iconSign = [](float x, float y) { return subtract(roundRect(x, y, 9, 9, 2), roundRect(x, y, 4, 4, 1)); };
    // The signs below reach at most about 11 px sideways. With the 2.5 px dark rim that makes
    // 13.5, just inside the ring's 14.5, so a wider sign would run into it.
    portal(r, "S_PORTAL_CUBO", kLime, glyph(iconSign));
    portal(r, "S_PORTAL_NAVE", kMagenta, glyph([](float x, float y) {
               return polygon({{x - 10, y + 6}, {x + 11, y}, {x - 10, y - 6}, {x - 5, y}});
           }));
    portal(r, "S_PORTAL_UFO", kOrange,
           glyph([](float x, float y) { return unite(ellipse(x, y + 2, 11, 5), circle(x, y - 3, 5)); }));
    portal(r, "S_PORTAL_BOLA", kRed, glyph([](float x, float y) { return circle(x, y, 9); }));
    portal(r, "S_PORTAL_WAVE", kCyan, glyph([](float x, float y) {
               return polygon({{x - 9, y - 8}, {x + 10, y}, {x - 9, y + 8}});
           }));
    // A block with two legs; the 2 px gap between y + 3 and y + 5 keeps the legs apart from the
    // body.
    portal(r, "S_PORTAL_ROBOT", kYellow, glyph([](float x, float y) {
               return unite(rect(x - 8, y - 9, x + 8, y + 3),
                            unite(rect(x - 8, y + 5, x - 4, y + 10), rect(x + 4, y + 5, x + 8, y + 10)));
           }));
    portal(r, "S_PORTAL_SPIDER", kViolet, glyph([](float x, float y) {
               return unite(circle(x, y, 6), unite(roundRect(x, y, 12, 2, 1, 35), roundRect(x, y, 12, 2, 1, -35)));
           }));
    portal(r, "S_PORTAL_SWING", kBlue,
           glyph([](float x, float y) { return unite(circle(x, y, 6), roundRect(x, y, 11, 2.5f, 1, 90)); }));
    portal(r, "S_PORTAL_VOIDER", hex(0xB0B0FF),
           glyph([](float x, float y) { return outline(regular(x, y, 9, 6), 3); }));
    // This star and the two other star signs below share their radii and differ in the number of
    // points: 4, 6 and 5.
    portal(r, "S_PORTAL_BEAT", kMagenta, glyph([](float x, float y) { return star(x, y, 10, 4, 4); }));
    portal(r, "S_PORTAL_REI", kCyan, glyph([](float x, float y) { return star(x, y, 10, 4, 6); }));
    portal(r, "S_PORTAL_METEOR", kOrange, glyph([](float x, float y) {
               return unite(circle(x + 3, y + 3, 6), polygon({{x - 10, y - 10}, {x + 2, y - 2}, {x - 2, y + 2}}));
           }));
    portal(r, "S_PORTAL_ESTRELLA", kYellow, glyph([](float x, float y) { return star(x, y, 10, 4, 5); }));
    portal(r, "S_PORTAL_DRAGON", kRed, glyph([](float x, float y) {
               return polygon({{x - 10, y + 8}, {x, y - 10}, {x + 10, y + 8}, {x, y + 2}});
           }));
    // Angles run counter-clockwise from the right, so -90 points down and 90 up.
    portal(r, "S_PORTAL_GRAVEDAD_NORMAL", kCyan, glyph([](float x, float y) { return arrowGlyph(x, y, 20, -90); }));
    portal(r, "S_PORTAL_GRAVEDAD_INVERSA", kYellow, glyph([](float x, float y) { return arrowGlyph(x, y, 20, 90); }));
    // The three size signs are the same square at half sizes 7, 4 and 10, so they read by
    // comparison.
    portal(r, "S_PORTAL_TAMANO_NORMAL", kLime, glyph([](float x, float y) { return roundRect(x, y, 7, 7, 1.5f); }));
    portal(r, "S_PORTAL_TAMANO_MINI", kMagenta, glyph([](float x, float y) { return roundRect(x, y, 4, 4, 1); }));
    portal(r, "S_PORTAL_TAMANO_GRANDE", kOrange, glyph([](float x, float y) { return roundRect(x, y, 10, 10, 2); }));
    portal(r, "S_PORTAL_IZQUIERDA", kOrange, glyph([](float x, float y) { return arrowGlyph(x, y, 20, 180); }));
    portal(r, "S_PORTAL_DERECHA", kBlue, glyph([](float x, float y) { return arrowGlyph(x, y, 20, 0); }));
    // The two triangles point away from each other here; the next portal turns them to face
    // inward.
    portal(r, "S_PORTAL_ESPEJO", kViolet, glyph([](float x, float y) {
               return unite(polygon({{x - 2, y - 8}, {x - 2, y + 8}, {x - 11, y}}),
                            polygon({{x + 2, y - 8}, {x + 2, y + 8}, {x + 11, y}}));
           }));
    portal(r, "S_PORTAL_SIN_ESPEJO", kWhite, glyph([](float x, float y) {
               return unite(polygon({{x - 11, y - 8}, {x - 11, y + 8}, {x - 2, y}}),
                            polygon({{x + 11, y - 8}, {x + 11, y + 8}, {x + 2, y}}));
           }));
    // The two ends differ in shape as well as colour: a ring here and a full disc for the next.
    portal(r, "S_TELEPORT_ENTRADA", kBlue, glyph([](float x, float y) { return outline(circle(x, y, 8), 3); }));
    portal(r, "S_TELEPORT_SALIDA", kOrange, glyph([](float x, float y) { return circle(x, y, 8); }));

    const Rgba speedCols[7] = {kOrange, kBlue, kLime, kMagenta, kRed, kYellow, kWhite};
    // The number in the name is also the arrow count, and it picks colour i - 1, so a longer loop
    // needs a longer colour table.
    for (int i = 1; i <= 7; ++i) speedPortal(r, "S_PORTAL_VELOCIDAD_" + std::to_string(i), i, speedCols[i - 1]);

    orb(r, "S_ORBE_AMARILLO", hex(0xFFFF00), kNoArrow);
    orb(r, "S_ORBE_ROSA", hex(0xFF00FF), kNoArrow);
    orb(r, "S_ORBE_NARANJA", hex(0xFFA040), kNoArrow);
    orb(r, "S_ORBE_CIAN", hex(0x00FFFF), kNoArrow);
    orb(r, "S_ORBE_VERDE", hex(0x00FF00), kNoArrow);
    orb(r, "S_ORBE_NEGRO", hex(0x505060), kNoArrow);
    orb(r, "S_ORBE_VERDE_SALTO", hex(0x00C040), 90);
    // Shares its colour with a plain orb above, so only the arrow tells the two apart.
    orb(r, "S_ORBE_VUELO_DIAGONAL", hex(0x00FF00), 45);
    orb(r, "S_ORBE_VUELO_RECTO", hex(0xFF0000), 0);
    orb(r, "S_ORBE_AMARILLO_IZQUIERDA", hex(0xFFFF00), 180);
    orb(r, "S_ORBE_AMARILLO_DERECHA", hex(0xFFFF00), 0);
    orb(r, "S_ORBE_ROSA_IZQUIERDA", hex(0xFF00FF), 180);
    orb(r, "S_ORBE_ROSA_DERECHA", hex(0xFF00FF), 0);

    // The first six pads all throw straight up and differ in colour alone.
    pad(r, "S_TRAMPOLIN_ALTO", kYellow, 90);
    pad(r, "S_TRAMPOLIN_MEDIO", kMagenta, 90);
    pad(r, "S_TRAMPOLIN_BAJO", kCyan, 90);
    pad(r, "S_TRAMPOLIN_GRAVEDAD", kBlue, 90);
    pad(r, "S_TRAMPOLIN_GRAVEDAD_FUERTE", kViolet, 90);
    pad(r, "S_TRAMPOLIN_ARRIBA", kLime, 90);
    // 270 is above 180, so this one hangs from the top edge of its cell with its chevrons pointing
    // down.
    pad(r, "S_TRAMPOLIN_ABAJO", kLime, 270);
    // the turning pads lean their chevrons the way they send the run
    pad(r, "S_TRAMPOLIN_IZQUIERDA", kOrange, 180);
    pad(r, "S_TRAMPOLIN_DERECHA", kOrange, 0);

    // The mask covers the whole cell, although the diamond drawn in it is smaller.
    r.add({"S_DISPARADOR", 1, 64, 64, 0, 0, MaskBox{0, 0, 64, 64}, paintMarker});
}

}  // namespace art
