// Rules every mode object shares: the kill list of icon layers, the side
// test, the ground test, the gravity refresh, the landing on a block, the
// teleport entrance, and the removal of a mode's own layers that spares a
// newer mode's set. The size table and the mode change of a portal belong to
// the controller (level/O_PLAYER_CONTROL.h), which the level pieces reach.
#pragma once

#include <array>
#include <string_view>

#include "engine/world.h"
#include "level/O_PLAYER_CONTROL.h"

namespace game {

// The 19 layer object types of every family that a mode's create removes
// before making its own. The third layers go with the layers that made them.
inline constexpr std::array<std::string_view, 19> kKillList{
    "O_BALL_FAKE_01",      "O_BALL_FAKE_02",    "O_ROBOT_PRIMARIO",   "O_ROBOT_SECU",      "O_SPIDER_PRIMARIO",
    "S_SPIDER_SECUNDARIO", "O_CUBE_SECUNDARIO", "O_CUBE_PRIMARIO",    "O_NAVE_SECUNDARIA", "O_NAVE_PRIMARIA",
    "O_CUBE_NAVE_XD",      "O_CUBE_NAVE_01",    "O_WAVE_PRIMARIO",    "O_WAVE_SECUNDARIO", "O_UFO_PRIMARIO",
    "O_UFO_SECUNDARIO",    "O_SWING_PRIMARIO",  "O_SWING_SECUNDARIO", "O_SWING_FLAMITA",
};

void removeKillList(eng::World& w);

// Side test at d px: a block ahead in the run direction kills the mode.
// True when the mode died (it no longer exists).
bool sideTest(O_PLAYER_CONTROL& mode, double d);

// Ground test: a solid 1 px toward gravity.
bool onSurface(const O_PLAYER_CONTROL& mode);
// Nothing solid 1 px below, in both gravity states (the airborne test).
bool freeBelow(const O_PLAYER_CONTROL& mode);
// Gravity refresh: while free below, the pull becomes g toward the ground.
void refreshGravity(O_PLAYER_CONTROL& mode, double g);
// Sets the pull of g toward the ground of `gravedad`.
void pullTowardGround(O_PLAYER_CONTROL& mode, double g);
// Sets the pull of g away from the ground of `gravedad`.
void pullAwayFromGround(O_PLAYER_CONTROL& mode, double g);
// 1 under `gravedad` 1, -1 under -1, 0 for another value: the sign of a
// speed toward the ground.
int towardGround(const GameState& s);

// Moves every flight flame to the mode's position.
void carryFlame(O_PLAYER_CONTROL& mode);
// Publishes the size and the mode's own angle for the icon layers.
void publishSizeAndAngle(O_PLAYER_CONTROL& mode);

// Steps 2 to 6 of the shared landing: flight ends, the runner's x, the
// contact moves and the vertical speed cleared.
void landOnBlock(O_PLAYER_CONTROL& mode);

// The runner's x; the mode's own x when no runner is active.
double runnerX(eng::World& w, double fallback);

// The shared teleport entrance: the teleport column appears, the entrance
// and the mode go, and `telep` remembers the mode to re-make.
void enterTeleport(O_PLAYER_CONTROL& mode, eng::Instance& entrance, ModeCode code);

// A mode's removal of its own family's layers of one type. Layers that a
// newer mode object has already made (its create ran before this removal,
// as in a mode portal) are spared, so the new mode is not left invisible.
void destroyOwnLayers(O_PLAYER_CONTROL& mode, eng::TypeId layerType);

}  // namespace game
