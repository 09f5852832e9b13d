// Registers the core's object types and rooms' creation code.
#include "core/registration.h"

namespace game {

void registerCore(eng::GameDefinition& /*def*/) {}

}  // namespace game
