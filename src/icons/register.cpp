// Registers this folder's object types.
#include "core/registration.h"
#include "icons/O_CUBE_PRIMARIO.h"
#include "icons/O_CUBE_SECUNDARIO.h"
#include "icons/O_CUBE_TERCERO.h"

namespace game {

void registerIcons(eng::GameDefinition& def) {
    def.addType<O_CUBE_PRIMARIO>();
    def.addType<O_CUBE_SECUNDARIO>();
    def.addType<O_CUBE_TERCERO>();
}

}  // namespace game
