// The Zenvar set's pages: eight pages of eight levels, slot n of page p
// standing for level 8(p - 1) + n; page p is open once the last level of
// the page before it is completed.
#pragma once

#include <optional>

#include "core/game_state.h"

namespace game {

inline constexpr int kZenvarPages = 8;
inline constexpr int kZenvarSlots = 8;

// The page on view, 1 to 8; nothing for a value outside that.
std::optional<int> zenvarPage(const GameState& s);
// Page 1 always; page p once nivelgg[8(p - 1)] is 2 or more.
bool zenvarPageOpen(const GameState& s, int page);
// The status (0, 1 or 2) of a Zenvar level; nothing for any other value.
std::optional<int> zenvarStatus(const GameState& s, int level);

}  // namespace game
