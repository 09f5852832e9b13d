/*
 * Repaints the themed pieces: applyColourTrigger recolours the active ones at once, while
 * takeLevelColourFrame brings a single piece up to date from the stored color[0], both through
 * showRow.
 */
#include "level/level_theme.h"

#include "effects/O_COLOR.h"
#include "effects/O_FONDOS_ANIMADOS.h"
#include "effects/O_TILES_TEMATICOS.h"
#include "effects/level_colours.h"
#include "level/O_PINCHO_01.h"
#include "level/O_PISO_01.h"

namespace game {

namespace {

void showRow(eng::Instance& piece, const char* sprite, int row) {
    piece.setSprite(piece.world().sprite(sprite));
    // Rows count from 1 and frames from 0, so row 12 shows frame 11; the zero speed below holds
    // the piece on it.
    piece.frame = row - 1;
    piece.animSpeed = 0;
}

}  // namespace

void applyColourTrigger(eng::World& w, eng::Instance& trigger, int c) {
    w.forEach<O_PINCHO_01>([&](O_PINCHO_01& p) { showRow(p, O_PINCHO_01::kThemeSprite, c); });
    w.forEach<O_PISO_01>([&](O_PISO_01& p) { showRow(p, O_PISO_01::kThemeSprite, c); });
    repickAnimatedBackgrounds(w);
    w.destroy(trigger);
    GameState& s = gs(w);
    s.color[0] = c;
    tintLevelColourLayers(w, s.color[0]);
    w.forEach<O_COLOR>([&](O_COLOR& d) { d.takeLevelColour(); });
}

void takeLevelColourFrame(eng::Instance& piece, const char* sprite) {
    if (auto row = levelColourRow(gs(piece).color[0])) showRow(piece, sprite, *row);
}

}  // namespace game
