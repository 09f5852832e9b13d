// Registers this folder's object types and rooms' creation code.
#include "core/registration.h"

namespace game {

void registerLevel(eng::GameDefinition& /*def*/) {}

}  // namespace game
