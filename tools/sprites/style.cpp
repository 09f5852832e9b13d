// The house style's painters and glyphs.
#include "style.h"

#include <cmath>
#include <vector>

namespace art::style {

// Paints the house style. The panel and emblem painters stack fills from back to front, the two
// text painters fill in a TextStyle and hand it to drawText, and the glyph functions draw nothing
// but return a shape for the caller to fill. Later fills cover earlier ones, so the order of calls
// inside a painter is part of the look. Glyph proportions are fractions of s, so a glyph keeps its
// form at any size, and y grows downwards.
void neonPanel(Canvas& c, const ShapeP& body, Rgba accent, float glow, float rim) {
    Box b = body->bounds();
    c.glow(body, glow, withAlpha(accent, 0.55f));
    c.fill(body, Paint::linear({0, b.y0}, mix(kDeep, accent, 0.22f), {0, b.y1}, kNight));
    // a faint inner light along the top half gives the glass its depth
    c.fill(intersect(offset(body, -rim * 1.5f), rect(b.x0, b.y0, b.x1, (b.y0 + b.y1) / 2)), withAlpha(kWhite, 0.06f));
    // The body is shrunk by half the rim first, so a stroke centred on that edge ends at the
    // body's own edge instead of spilling into the halo.
    c.fill(outline(offset(body, -rim / 2), rim), mix(accent, kWhite, 0.25f));
    // With the default rim of 4 this hairline sits 7.2 px in, clear of the main rim.
    c.fill(outline(offset(body, -rim * 1.8f), 1.2f), withAlpha(accent, 0.5f));
}

void neonLabel(Canvas& c, const std::string& text, float cx, float cy, int size, Rgba accent, float maxWidth) {
    TextStyle st;
    st.size = size;
    st.colour = mix(kWhite, accent, 0.12f);
    st.glowRadius = size / 5.f;
    st.glowColour = withAlpha(accent, 0.8f);
    // The floor keeps an edge on small text: size 10 would give 0.71 and gets 1, while size 28
    // gives 2.
    st.outline = std::max(1.f, size / 14.f);
    st.outlineColour = withAlpha(kInk, 0.85f);
    st.maxWidth = maxWidth;
    drawText(c, text, cx, cy, st);
}

ShapeP playGlyph(float cx, float cy, float s) {
    float h = s / 2;
    return offset(polygon({{cx - h * 0.7f, cy - h * 0.85f}, {cx + h * 0.9f, cy}, {cx - h * 0.7f, cy + h * 0.85f}}),
                  s * 0.04f);
}

ShapeP pauseGlyph(float cx, float cy, float s) {
    float h = s / 2;
    return unite(roundRect(cx - h * 0.4f, cy, h * 0.2f, h * 0.8f, h * 0.08f),
                 roundRect(cx + h * 0.4f, cy, h * 0.2f, h * 0.8f, h * 0.08f));
}

ShapeP arrowGlyph(float cx, float cy, float s, float angleDeg) {
    float h = s / 2;
    ShapeP head = polygon({{cx + h * 0.9f, cy}, {cx + h * 0.05f, cy - h * 0.75f}, {cx + h * 0.05f, cy + h * 0.75f}});
    // The shaft ends at cx + 0.25h, past the head's base at 0.05h, so the two overlap and leave no
    // seam.
    ShapeP shaft = roundRect(cx - h * 0.3f, cy, h * 0.55f, h * 0.26f, h * 0.08f);
    return transformed(unite(head, shaft), cx, cy, angleDeg);
}

ShapeP restartGlyph(float cx, float cy, float s) {
    float r = s * 0.36f, t = s * 0.11f;
    ShapeP ring = outline(circle(cx, cy, r), t * 2);
    // open the ring at the top right, where the arrow head sits
    ShapeP gap = polygon({{cx, cy}, {cx + s, cy - s * 0.2f}, {cx + s * 0.2f, cy - s}});
    ShapeP head =
        polygon({{cx + r * 0.05f, cy - r - t * 2.2f}, {cx + r * 0.05f, cy - r + t * 2.2f}, {cx + r * 0.75f, cy - r}});
    // The gap is cut before the head joins, because the wedge also covers much of the head and
    // would cut it away.
    return unite(subtract(ring, gap), head);
}

ShapeP listGlyph(float cx, float cy, float s) {
    float h = s / 2;
    ShapeP out;
    for (int i = -1; i <= 1; ++i) {
        ShapeP bar = unite(roundRect(cx + h * 0.18f, cy + i * h * 0.55f, h * 0.62f, h * 0.14f, h * 0.1f),
                           circle(cx - h * 0.72f, cy + i * h * 0.55f, h * 0.16f));
        // out starts null, so the first bar becomes the shape and later bars are joined to it.
        out = out ? unite(out, bar) : bar;
    }
    return out;
}

ShapeP gearGlyph(float cx, float cy, float s) {
    float r = s * 0.3f;
    ShapeP g = circle(cx, cy, r);
    // Each bar runs through the centre and sticks out on both sides, so eight bars at 22.5 degree
    // steps give sixteen teeth.
    for (int i = 0; i < 8; ++i) g = unite(g, roundRect(cx, cy, s * 0.08f, s * 0.44f, s * 0.03f, i * 22.5f));
    return subtract(g, circle(cx, cy, r * 0.45f));
}

ShapeP crossGlyph(float cx, float cy, float s) {
    float h = s / 2;
    return unite(roundRect(cx, cy, h * 0.18f, h * 0.85f, h * 0.12f, 45),
                 roundRect(cx, cy, h * 0.18f, h * 0.85f, h * 0.12f, -45));
}

ShapeP speakerGlyph(float cx, float cy, float s) {
    float h = s / 2;
    return unite(rect(cx - h * 0.8f, cy - h * 0.28f, cx - h * 0.35f, cy + h * 0.28f),
                 polygon({{cx - h * 0.45f, cy - h * 0.28f},
                          {cx + h * 0.1f, cy - h * 0.8f},
                          {cx + h * 0.1f, cy + h * 0.8f},
                          {cx - h * 0.45f, cy + h * 0.28f}}));
}

}  // namespace art::style

namespace art::style {

void emblem(Canvas& c, float cx, float cy, float s, float angleDeg, float opacity) {
    float h = s / 2;
    ShapeP outer = roundRect(cx, cy, h, h, h * 0.12f, angleDeg);
    ShapeP inner = roundRect(cx, cy, h * 0.52f, h * 0.52f, h * 0.08f, angleDeg);
    c.glow(outer, s * 0.22f, withAlpha(kCyan, 0.5f), opacity);
    c.fill(outer, Paint::linear({cx, cy - h}, hex(0x1B2A6B), {cx, cy + h}, hex(0x0B0E2A)), opacity);
    c.fill(outline(offset(outer, -s * 0.03f), s * 0.06f), kCyan, opacity);
    c.fill(inner, Paint::linear({cx, cy - h}, kMagenta, {cx, cy + h}, hex(0x9A1CFF)), opacity);
    c.fill(outline(inner, s * 0.03f), mix(kMagenta, kWhite, 0.5f), opacity);
    c.fill(transformed(star(cx, cy, h * 0.3f, h * 0.09f, 4, -90), cx, cy, angleDeg), kWhite, opacity);
}

void titleWord(Canvas& c, const std::string& word, float cx, float cy, int size, float opacity) {
    TextStyle st;
    st.size = size;
    st.colour = withAlpha(kWhite, opacity);
    st.glowRadius = size / 4.f;
    // Opacity is multiplied into every colour of the style; at 0.5 the glow's alpha is 0.45.
    st.glowColour = withAlpha(kCyan, 0.9f * opacity);
    st.outline = size / 12.f;
    st.outlineColour = withAlpha(hex(0x2A0B5A), opacity);
    drawText(c, word, cx, cy, st);
}

}  // namespace art::style
