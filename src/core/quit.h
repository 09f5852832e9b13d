// Ending the game: the slot is written once more first, so a choice made
// since the last save trigger is not lost when the player quits.
#pragma once

namespace eng {
class World;
}

namespace game {

// Runs at the end of the quitting step, whether the quit button or the window
// asked for it. Writes the slot, except in the first room: there the saved
// state has not been restored yet, and writing would replace the player's
// progress with the defaults.
void saveBeforeQuit(eng::World& w);

}  // namespace game
