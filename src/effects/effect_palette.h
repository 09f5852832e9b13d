// The effect palette: the 25 opaque tints of the spawn spark (by the level
// colour) and the boost flame (by colour 1). Not the icon palette, and not the
// level colour table: the same index gives a different colour in each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/value.h"

namespace game {

// Engine colours (B*65536 + G*256 + R), indexes 0 to 24.
inline constexpr std::array<std::uint32_t, 25> kEffectPalette{
    16777215, 16757606, 16745215, 5898239, 5130744,  8716164, 16664941, 12648448, 242,
    12255419, 7960953,  33023,    8421631, 10485759, 32768,   4194432,  11993088, 0,
    8421376,  16512,    32896,    6592255, 13238373, 108,     8421440,
};

// The entry whose index equals `index` (with the game's tolerance); nothing
// when none does, and the reader then keeps its blend.
inline std::optional<std::uint32_t> effectPaletteColour(const eng::Value& index) {
    for (std::size_t i = 0; i < kEffectPalette.size(); ++i) {
        if (index == static_cast<double>(i)) return kEffectPalette[i];
    }
    return std::nullopt;
}

}  // namespace game
