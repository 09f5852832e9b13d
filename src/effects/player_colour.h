// Which of the player's two colours (`color` index 1 or 2) an effect shows.
#pragma once

namespace game {

enum class PlayerColour : int { One = 1, Two = 2 };

}  // namespace game
