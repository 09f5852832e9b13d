// The practice checkpoints, the developer aids and the small leftover object
// types: no game room places them, only the developer rooms and tests.
#pragma once

#include "engine/game.h"

namespace game {

void registerLevelTools(eng::GameDefinition& def);

}  // namespace game
