// The level rooms' tile layers, by the depth the game addresses them with.
#pragma once

namespace game {

enum class TileDepth : int {
    LevelColourNear = 1000,  // level colour table
    PlayerColour1 = 2000,    // icon palette, colour 1
    PlayerColour2 = 3000,    // icon palette, colour 2
    LevelColourMid = 5000,   // level colour table
    Far = 150000,            // level colour table; scrolled for parallax
};

inline constexpr double depthOf(TileDepth d) { return static_cast<double>(d); }

}  // namespace game
