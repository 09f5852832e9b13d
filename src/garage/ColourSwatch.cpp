/*
 * Turns the colour page and a swatch's column into one index, which the step paints from and a
 * release stores.
 */
#include "garage/ColourSwatch.h"

#include "icons/icon_choices.h"

namespace game {

namespace {
constexpr double kSwatchScale = 1.63;
constexpr int kColoursPerPage = 12;
}  // namespace

std::optional<int> colourPage(const GameState& s) { return wholeNumberIn(s.colorsitosxd[1], 1, 4); }

void keepColourPageInRange(GameState& s) {
    if (!colourPage(s)) s.colorsitosxd[1] = 1;
}

void ColourSwatch::onStep() {
    xscale = yscale = kSwatchScale;
    angle = 0;
    if (std::optional<int> p = colourPage(gs(*this))) {
        // Page 3, column 5 gives 12 * 2 + 5 = 29; page 4 ends at 47, the table's last.
        blend = kSwatchColours[static_cast<std::size_t>(kColoursPerPage * (*p - 1) + column)];
        alpha = 1;
    }
}

void ColourSwatch::onMouseReleased() {
    GameState& s = gs(*this);
    if (std::optional<int> p = colourPage(s)) s.color[row] = kColoursPerPage * (*p - 1) + column;
}

}  // namespace game
