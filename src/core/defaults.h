// The three places that give the globals their start values.
#pragma once

#include <string>

#include "core/game_state.h"
#include "engine/world.h"

namespace game {

// Steps per second, the value of `cuadros`: no code sets another.
inline constexpr int kStepsPerSecond = 60;

// The creation code of the first room: run state, garage choices, cursors.
void assignFirstRoomDefaults(GameState& s);

// The boot object at the end of the splash: progress, set pages, settings.
// Runs after the load request, so a saved slot still wins over these.
void assignBootDefaults(GameState& s);

// A start in a named room instead of the first (for testing): the first-start
// values of the first room and the boot object, and `ya` 0 as after a menu,
// so a level entered this way waits and spawns as when played from a menu.
void prepareDirectStart(eng::World& w);

// The boot object at game start: the advertising values.
void assignAdvertDefaults(GameState& s, const std::string& adUnitId);

}  // namespace game
