// Level pieces and the run's own pictures: blocks, spikes, floor, the player
// remover, the end gate, the progress bar frame and the mode objects' mask.
//
// Pieces sit on a 64 px grid with their origin at the top-left corner. The
// cube's sprite is 128 px with its origin at the centre, so at its normal
// size (scale 0.5) it fills one grid cell.
#include <algorithm>
#include <cmath>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

// A solid block, one frame per set of solid neighbours (the sum of 1 above,
// 2 right, 4 below, 8 left; the game's level dressing picks it), so that a
// mass of blocks draws as one shape: only its open sides are rimmed, a
// floor's top with a bright trim, a wall's side with a double line, an open
// corner with a bracket. Frame 0, a block alone, is rimmed all round; inside
// a mass a block shows only a faint panel.
constexpr int kBlockFaces = 16;
void paintBlock(Canvas& c, int solidSides) {
    const bool up = !(solidSides & 1), right = !(solidSides & 2), down = !(solidSides & 4), left = !(solidSides & 8);
    const Rgba rim = hex(0xBDF6FF);
    c.fill(rect(0, 0, 64, 64), Paint::linear({0, 0}, hex(0x1C2358), {0, 64}, hex(0x0B0D26)));
    if (!(up || right || down || left)) {
        c.fill(outline(roundRect(32, 32, 24, 24, 3), 1), withAlpha(kCyan, 0.12f));
        return;
    }
    c.fill(outline(roundRect(32, 32, 27, 27, 3), 1.5f), withAlpha(kCyan, 0.3f));
    c.fill(roundRect(32, 32, 8, 8, 1.5f), withAlpha(kCyan, 0.22f));
    if (up) {
        c.glow(rect(0, 0, 64, 4), 6, withAlpha(kCyan, 0.35f));
        c.fill(rect(0, 4, 64, 12), Paint::linear({0, 4}, withAlpha(kCyan, 0.3f), {0, 12}, withAlpha(kCyan, 0)));
        c.fill(rect(0, 0, 64, 4), kWhite);
    }
    if (down) c.fill(rect(0, 61, 64, 64), rim);
    if (left) {
        c.fill(rect(0, 0, 3, 64), rim);
        c.fill(rect(6, 0, 7.5f, 64), withAlpha(kCyan, 0.45f));
    }
    if (right) {
        c.fill(rect(61, 0, 64, 64), rim);
        c.fill(rect(56.5f, 0, 58, 64), withAlpha(kCyan, 0.45f));
    }
    // brackets where two open sides meet: an outer corner of the shape
    const auto bracket = [&](float x, float y, float sx, float sy) {
        c.fill(unite(rect(std::min(x, x + sx * 14), std::min(y, y + sy * 4), std::max(x, x + sx * 14),
                          std::max(y, y + sy * 4)),
                     rect(std::min(x, x + sx * 4), std::min(y, y + sy * 14), std::max(x, x + sx * 4),
                          std::max(y, y + sy * 14))),
               kWhite);
    };
    if (up && left) bracket(0, 0, 1, 1);
    if (up && right) bracket(64, 0, -1, 1);
    if (down && left) bracket(0, 64, 1, -1);
    if (down && right) bracket(64, 64, -1, -1);
}

// A spike standing on the bottom of its cell; `tall` is its height in px.
void paintSpike(Canvas& c, float tall) {
    float base = 64, top = 64 - tall, half = tall * 0.47f;
    ShapeP tri = polygon({{32 - half, base}, {32, top}, {32 + half, base}});
    c.glow(tri, 7, withAlpha(kRed, 0.45f));
    c.fill(tri, Paint::linear({0, top}, hex(0x3A0C2A), {0, base}, hex(0x0C0614)));
    c.fill(outline(offset(tri, -1.5f), 3), hex(0xFFD3DD));
    ShapeP inner = polygon({{32 - half * 0.45f, base - 3}, {32, top + tall * 0.45f}, {32 + half * 0.45f, base - 3}});
    c.fill(inner, withAlpha(kRed, 0.55f));
}

// Floor cells in greys: frame 0 the surface with its lit edge, frame 1 the
// ground below it. A tint gives them the level's colour.
void paintFloor(Canvas& c, int f) {
    c.fill(rect(0, 0, 64, 64), Paint::linear({0, 0}, grey(f == 0 ? 0.42f : 0.3f), {0, 64}, grey(0.22f)));
    c.fill(outline(rect(0.5f, 0.5f, 63.5f, 63.5f), 1), grey(0.55f, 0.5f));
    c.fill(roundRect(32, 32, 14, 14, 2), grey(0.5f, 0.35f));
    if (f == 0) {
        c.fill(rect(0, 0, 64, 4), kWhite);
        c.fill(rect(0, 4, 64, 10), grey(1, 0.25f));
    }
}

// The player remover: a patch of void that swallows the player.
void paintRemover(Canvas& c, int) {
    c.fill(rect(0, 0, 64, 64), Paint::radial({32, 32}, 46, hex(0x000000), hex(0x1A0830)));
    for (int i = 0; i < 3; ++i)
        c.fill(outline(roundRect(32, 32, 26 - i * 8.f, 26 - i * 8.f, 4, i * 15.f), 1.5f),
               withAlpha(kViolet, 0.5f - i * 0.12f));
    c.fill(outline(rect(1, 1, 63, 63), 2), withAlpha(kViolet, 0.7f));
}

// The end gate: an arch of chequered posts and banner, the finish line's own
// pattern, round a wash of light; nothing like a portal's frame. Its frames
// run a glint down the wash (the game shows the first).
constexpr int kGateFrames = 8;
void paintGate(Canvas& c, int f) {
    const float sq = 12, left = 14, right = 114, banner = 36;
    ShapeP arch = unite(unite(rect(left, 0, left + 2 * sq, 256), rect(right - 2 * sq, 0, right, 256)),
                        rect(left, 0, right, banner));
    ShapeP inside = rect(left + 2 * sq, banner, right - 2 * sq, 256);
    c.fill(inside, Paint::linear({0, banner}, withAlpha(kWhite, 0.24f), {0, 256}, withAlpha(kWhite, 0.04f)));
    const float glint = banner + std::fmod(f * 28.f, 220.f);
    c.fill(intersect(inside, rect(0, glint, 128, glint + 6)), withAlpha(kWhite, 0.18f));
    c.glow(arch, 10, withAlpha(kWhite, 0.4f));
    c.fill(arch, grey(0.1f));
    for (int row = 0; row * sq < 256; ++row)
        for (int col = 0; left + col * sq < right; ++col)
            if ((row + col) % 2 == 0)
                c.fill(intersect(rect(left + col * sq, row * sq, left + (col + 1) * sq, (row + 1) * sq), arch), kWhite);
    c.fill(outline(arch, 1.5f), grey(0.75f));
}

void paintFinish(Canvas& c, int) {
    c.glow(star(32, 32, 24, 9, 5), 8, withAlpha(kYellow, 0.6f));
    c.fill(star(32, 32, 24, 9, 5), mix(kYellow, kWhite, 0.4f));
}

// The progress bar's frame: drawn over the cyan fill, open inside so the
// fill shows through, with a glint along its top.
void paintBarFrame(Canvas& c, int) {
    ShapeP outer = roundRect(162, 9.5f, 161, 9, 9);
    ShapeP hole = roundRect(162, 9.5f, 160, 5.5f, 5.5f);
    c.fill(subtract(outer, hole), Paint::linear({0, 0}, hex(0xE9FBFF), {0, 19}, hex(0x7FA8C8)));
    c.fill(outline(outer, 1), withAlpha(kInk, 0.8f));
    c.fill(outline(hole, 1), withAlpha(kInk, 0.6f));
    c.fill(roundRect(162, 6.2f, 156, 1.2f, 1.2f), withAlpha(kWhite, 0.3f));
}

// The mode objects' mask picture: only its outline, as the icon layers draw the player.
void paintCubeBody(Canvas& c, int) { c.fill(outline(rect(8, 8, 120, 120), 2), withAlpha(kWhite, 0.25f)); }

}  // namespace

void addLevel(Registry& r) {
    r.add({"S_BLOQUE_SOLIDO", kBlockFaces, 64, 64, 0, 0, MaskBox{0, 0, 64, 64}, paintBlock});
    r.add({"S_PELIGRO_01", 1, 64, 64, 0, 0, MaskBox{24, 28, 40, 64}, [](Canvas& c, int) { paintSpike(c, 58); }});
    r.add({"S_PELIGRO_02", 1, 64, 64, 0, 0, MaskBox{24, 46, 40, 64}, [](Canvas& c, int) { paintSpike(c, 28); }});
    r.add({"S_PISO", 2, 64, 64, 0, 0, MaskBox{0, 0, 64, 64}, paintFloor});
    r.add({"S_QUITA_JUGADOR", 1, 64, 64, 0, 0, MaskBox{0, 0, 64, 64}, paintRemover});
    r.add({"S_FINAL_GAME_1_1", kGateFrames, 128, 256, 0, 0, MaskBox{16, 0, 112, 256}, paintGate});
    r.add({"S_GG", 1, 64, 64, 32, 32, std::nullopt, paintFinish});
    r.add({"SB____S_BARRA_VACIA", 1, 324, 19, 0, 0, std::nullopt, paintBarFrame});
    // the mode objects' collision mask; they are not drawn
    r.add({"S_MASCARA_JUGADOR", 1, 128, 128, 64, 64, MaskBox{8, 8, 120, 120}, paintCubeBody});
}

}  // namespace art
