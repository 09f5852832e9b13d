// Registers this folder's object types and rooms' creation code.
#include "core/registration.h"

namespace game {

void registerEffects(eng::GameDefinition& /*def*/) {}

}  // namespace game
