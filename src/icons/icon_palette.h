// The icon palette: the 48 colours the player picks colour 1 and colour 2
// from. Icon layers, trail and view squares and the tinted backdrop layers all
// take the player's colours from this one table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/value.h"

namespace game {

// Engine colours (B*65536 + G*256 + R), indexes 0 to 47; the garage shows
// them in four pages of twelve, in this order.
inline constexpr std::array<std::uint32_t, 48> kIconPalette{
    16777215, 8388672, 16711808, 8388863,  16711935, 16744703, 8192125, 4194368, 8388736,  4194432, 12615808, 12615935,
    12632256, 4194304, 10485760, 16744576, 12615680, 16744448, 8421440, 8388608, 16711680, 8404992, 16776960, 16777088,
    8421504,  4210688, 4227072,  8421376,  4259584,  8453888,  4227200, 16384,   32768,    65280,   65408,    8454016,
    32896,    16512,   33023,    4227327,  65535,    8454143,  0,       64,      128,      4210816, 255,      8421631,
};

// The entry of a colour index; nothing for an index that is not a whole
// number from 0 to 47 (negative, past the end, fractional, unset or a text),
// and the reader then keeps the tint it had.
std::optional<std::uint32_t> iconPaletteColour(const eng::Value& index);

}  // namespace game
