// The fonts the menus draw with, by their place in the font manifest.
#pragma once

#include "engine/draw_list.h"

namespace game {

inline constexpr eng::FontId kFontKalvorin = 4;  // the vault's monospaced face

}  // namespace game
