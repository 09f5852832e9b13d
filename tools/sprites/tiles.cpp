// Tile sets for the five tile depths of a level room, 64 px tiles, one tile
// per frame (a Tiled tileset named after the sprite maps tile id k to frame
// k). All are drawn in white and greys: the game tints each depth as a whole
// (1000, 5000 and 150000 with the level colour, 2000 with colour 1, 3000
// with colour 2).
//
//   S_TILES_BLOQUES  depth 5000   block faces; frame = edges that are lit:
//                                 1 top, 2 right, 4 bottom, 8 left (16 frames)
//   S_TILES_DETALLE  depth 1000   small front details over the blocks
//   S_TILES_COLOR_1  depth 2000   accent panels in colour 1
//   S_TILES_COLOR_2  depth 3000   accent panels in colour 2
//   S_TILES_FONDO    depth 150000 the far layer: towers and a grid
//
// The game's level dressing picks tiles by these frame numbers: add new
// tiles at the end of a set, never reorder.
#include <cmath>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

constexpr int kT = 64;

enum Edge : int { Top = 1, Right = 2, Bottom = 4, Left = 8 };

void paintBlockFace(Canvas& c, int edges) {
    c.fill(rect(0, 0, kT, kT), Paint::linear({0, 0}, grey(0.34f), {0, kT}, grey(0.2f)));
    c.fill(outline(roundRect(32, 32, 20, 20, 3), 1.5f), grey(0.6f, 0.35f));
    const float w = 4;
    if (edges & Top) {
        c.fill(rect(0, 0, kT, w), kWhite);
        c.fill(rect(0, w, kT, w + 8), grey(1, 0.18f));
    }
    if (edges & Bottom) c.fill(rect(0, kT - w, kT, kT), grey(0.85f));
    if (edges & Left) c.fill(rect(0, 0, w, kT), grey(0.92f));
    if (edges & Right) c.fill(rect(kT - w, 0, kT, kT), grey(0.92f));
}

void paintDetail(Canvas& c, int f) {
    switch (f) {
        case 0:  // rivets
            for (float x : {12.f, 52.f})
                for (float y : {12.f, 52.f}) c.fill(circle(x, y, 3.5f), grey(0.9f));
            break;
        case 1:  // vent
            for (int i = 0; i < 4; ++i) c.fill(roundRect(32, 18 + i * 9.f, 18, 2.5f, 1.2f), grey(0.85f));
            break;
        case 2:  // arrow
            c.fill(outline(polygon({{18, 14}, {40, 32}, {18, 50}}), 5), kWhite);
            break;
        case 3:  // dotted line across
            for (int i = 0; i < 4; ++i) c.fill(circle(8 + i * 16.f, 32, 2.5f), kWhite);
            break;
        case 4:  // plus
            c.fill(unite(rect(29, 16, 35, 48), rect(16, 29, 48, 35)), kWhite);
            break;
        case 5:  // ring
            c.fill(outline(circle(32, 32, 14), 4), kWhite);
            break;
        case 6:  // hatching
            for (int i = -2; i < 4; ++i)
                c.fill(intersect(roundRect(32 + i * 16.f, 32, 3, 50, 1, 45), rect(4, 4, 60, 60)), grey(0.8f, 0.8f));
            break;
        default:  // spark
            c.glow(star(32, 32, 16, 4, 4), 6, grey(1, 0.4f));
            c.fill(star(32, 32, 16, 4, 4), kWhite);
            break;
    }
}

void paintAccent(Canvas& c, int f) {
    switch (f) {
        case 0:
            c.fill(rect(0, 0, kT, kT), grey(0.75f));
            break;
        case 1:
            c.fill(rect(0, 32, kT, kT), grey(0.75f));
            break;
        case 2:
            c.fill(rect(0, 26, kT, 38), kWhite);
            break;
        case 3:
            c.fill(rect(26, 0, 38, kT), kWhite);
            break;
        case 4:
            c.fill(polygon({{0, kT}, {kT, kT}, {kT, 0}}), grey(0.8f));
            break;
        case 5:
            c.glow(circle(32, 32, 16), 10, grey(1, 0.4f));
            c.fill(circle(32, 32, 16), kWhite);
            break;
        case 6:
            c.fill(roundRect(32, 32, 20, 20, 2, 45), kWhite);
            break;
        case 7:
            for (int i = 0; i <= kT; i += 16) {
                c.fill(rect(i - 1.f, 0, i + 1.f, kT), grey(1, 0.6f));
                c.fill(rect(0, i - 1.f, kT, i + 1.f), grey(1, 0.6f));
            }
            break;
        case 8:  // a strip light flat against a ceiling: no round lamp, which would pass for an orb
            c.glow(roundRect(32, 5, 20, 2.5f, 2.5f), 5, grey(1, 0.35f));
            c.fill(roundRect(32, 5, 20, 2.5f, 2.5f), kWhite);
            break;
        default:  // the faint wash of light below it
            c.fill(polygon({{14, 8}, {50, 8}, {62, kT}, {2, kT}}),
                   Paint::linear({0, 8}, grey(1, 0.16f), {0, kT}, grey(1, 0)));
            break;
    }
}

// Far layer: faint and low in contrast so it stays behind the play.
void paintFar(Canvas& c, int f) {
    switch (f) {
        case 0:  // grid cell
            c.fill(outline(rect(0.5f, 0.5f, 63.5f, 63.5f), 1), grey(0.5f, 0.35f));
            break;
        case 1:  // tower body with windows
            c.fill(rect(8, 0, 56, kT), grey(0.3f, 0.8f));
            for (int y = 6; y < kT; y += 16)
                for (int x = 16; x < 56; x += 16) c.fill(rect(x - 3.f, y, x + 3.f, y + 6.f), grey(0.7f, 0.6f));
            break;
        case 2:  // tower top
            c.fill(rect(8, 24, 56, kT), grey(0.3f, 0.8f));
            c.fill(capsule({32, 4}, {32, 24}, 1.5f), grey(0.6f, 0.8f));
            c.fill(circle(32, 4, 3), grey(0.9f));
            break;
        case 3:  // solid far block
            c.fill(rect(0, 0, kT, kT), grey(0.25f, 0.8f));
            break;
        case 4:  // slope up
            c.fill(polygon({{0, kT}, {kT, 0}, {kT, kT}}), grey(0.25f, 0.8f));
            break;
        case 5:  // slope down
            c.fill(polygon({{0, 0}, {kT, kT}, {0, kT}}), grey(0.25f, 0.8f));
            break;
        default: {  // quarter of a big circle (frames 6..9 make one whole)
            int q = f - 6;
            float cx = (q % 2) ? 0.f : 64.f, cy = (q / 2) ? 0.f : 64.f;
            c.fill(outline(circle(cx, cy, 56), 3), grey(0.6f, 0.6f));
            c.fill(outline(circle(cx, cy, 40), 1.5f), grey(0.6f, 0.4f));
            break;
        }
    }
}

}  // namespace

void addTiles(Registry& r) {
    r.add({"S_TILES_BLOQUES", 16, kT, kT, 0, 0, std::nullopt, paintBlockFace});
    r.add({"S_TILES_DETALLE", 8, kT, kT, 0, 0, std::nullopt, paintDetail});
    r.add({"S_TILES_COLOR_1", 10, kT, kT, 0, 0, std::nullopt, paintAccent});
    r.add({"S_TILES_COLOR_2", 10, kT, kT, 0, 0, std::nullopt, paintAccent});
    r.add({"S_TILES_FONDO", 10, kT, kT, 0, 0, std::nullopt, paintFar});
}

}  // namespace art
