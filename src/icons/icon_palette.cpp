#include "icons/icon_palette.h"

#include <cmath>

namespace game {

std::optional<std::uint32_t> iconPaletteColour(const eng::Value& index) {
    if (!index.isReal()) return std::nullopt;
    const double r = std::round(index.real());
    // Whole numbers only, within the game's real tolerance.
    if (!(index == r) || r < 0 || r >= static_cast<double>(kIconPalette.size())) return std::nullopt;
    return kIconPalette[static_cast<std::size_t>(r)];
}

}  // namespace game
