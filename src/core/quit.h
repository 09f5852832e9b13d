// Ending the game: the slot is written once more first, so a choice made
// since the last save trigger is not lost when the player quits.
#pragma once

namespace eng { class World; }

namespace game {

// Writes the slot (except in the first room, before the saved state has been
// restored, where it would overwrite the player's progress with the defaults).
void saveBeforeQuit(eng::World& w);

// Saves as above, then asks the platform to end the game.
void quitGame(eng::World& w);

}  // namespace game
