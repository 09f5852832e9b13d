// The three places that give the globals their start values.
#pragma once

#include <string>

#include "core/game_state.h"

namespace game {

// The creation code of the first room: run state, garage choices, cursors.
void assignFirstRoomDefaults(GameState& s);

// The boot object at the end of the splash: progress, set pages, settings.
// Runs after the load request, so a saved slot still wins over these.
void assignBootDefaults(GameState& s);

// The boot object at game start: the advertising values.
void assignAdvertDefaults(GameState& s, const std::string& adUnitId);

}  // namespace game
