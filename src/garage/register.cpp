// Registers this folder's object types and rooms' creation code.
#include "core/registration.h"

namespace game {

void registerGarage(eng::GameDefinition& /*def*/) {}

}  // namespace game
