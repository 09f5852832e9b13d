// The level colour table: the twelve tints of the colour triggers, rows 1 to
// 12. Not the effect palette, which the same index reads differently.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/value.h"

namespace game {

// Engine colours of rows 1 to 12.
inline constexpr std::array<std::uint32_t, 12> kLevelColourTable{
    16777215, 8421504, 255, 16711680, 32768, 16711935, 8388736, 65535, 128, 16776960, 65280, 16664941,
};

// The row whose number equals `c` (with the game's tolerance); nothing for
// 0 or any value outside 1 to 12, and the reader then keeps its look.
inline std::optional<int> levelColourRow(const eng::Value& c) {
    for (std::size_t i = 0; i < kLevelColourTable.size(); ++i) {
        if (c == static_cast<double>(i + 1)) return static_cast<int>(i + 1);
    }
    return std::nullopt;
}

inline std::optional<std::uint32_t> levelColour(const eng::Value& c) {
    if (auto row = levelColourRow(c)) return kLevelColourTable[static_cast<std::size_t>(*row - 1)];
    return std::nullopt;
}

}  // namespace game
