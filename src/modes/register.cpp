// Registers this folder's object types and rooms' creation code.
#include "core/registration.h"

namespace game {

void registerModes(eng::GameDefinition& /*def*/) {}

}  // namespace game
