// The icon numbers each category draws. The garage preview and every icon
// layer of play look the chosen icon up through this one table, so a value
// draws in both or in neither; a value outside its range has no picture and
// its reader keeps what it showed.
#pragma once

#include <array>
#include <optional>

#include "core/game_state.h"
#include "engine/value.h"

namespace game {

// The ten categories, in the garage tabs' order (tab = category + 1).
enum class IconCategory : int { Cube, Ship, Ball, Ufo, Wave, Robot, Spider, Swing, Voider, Death };
inline constexpr int kIconCategories = 10;

// The first and last icon number a category draws.
struct IconRange {
    int first, last;
};

inline constexpr std::array<IconRange, kIconCategories> kDrawnIcons{{
    {0, 142},  // cube
    {0, 49},   // ship
    {0, 43},   // ball
    {0, 34},   // UFO
    {0, 35},   // wave
    {1, 26},   // robot
    {1, 17},   // spider
    {0, 8},    // swing
    {1, 6},    // voider
    {1, 16},   // death effect
}};

// `v` as an int when it is a whole number (within the game's tolerance) from
// lo to hi; nothing otherwise.
std::optional<int> wholeNumberIn(const eng::Value& v, int lo, int hi);

// The icon number of `choice` when it is a whole number (within the game's
// tolerance) in the category's range; nothing otherwise (unset, a text,
// fractional or out of range).
std::optional<int> drawnIcon(IconCategory c, const eng::Value& choice);

// The category of a garage tab 1..10; nothing for any other value.
std::optional<IconCategory> categoryOfTab(const eng::Value& tab);

// The global that holds a category's chosen icon.
eng::ValueArray& iconChoice(GameState& s, IconCategory c);

}  // namespace game
