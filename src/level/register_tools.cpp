#include "level/register_tools.h"

#include "level/dev/MOSTRAR_FPS_xd.h"
#include "level/dev/NEXT_XD.h"

namespace game {

void registerLevelTools(eng::GameDefinition& def) {
    def.addType<MOSTRAR_FPS_xd>();
    def.addType<NEXT_XD>();
}

}  // namespace game
