// Registers this folder's object types: the vehicle modes.
#include "core/registration.h"
#include "modes/P_BALL_NORMAL.h"

namespace game {

void registerModes(eng::GameDefinition& def) { def.addType<P_BALL_NORMAL>(); }

}  // namespace game
