#include "level/register_tools.h"

#include "level/dev/MOSTRAR_FPS_xd.h"
#include "level/dev/NEXT_XD.h"
#include "level/practice/O_MUSICA_PRACTICA.h"
#include "level/practice/O_PRACTICE_SYSTEM.h"
#include "level/practice/O_QUITA_ORBE.h"

namespace game {

void registerLevelTools(eng::GameDefinition& def) {
    def.addType<MOSTRAR_FPS_xd>();
    def.addType<NEXT_XD>();
    def.addType<O_PRACTICE_SYSTEM>();
    def.addType<O_QUITA_ORBE>();
    def.addType<O_MUSICA_PRACTICA>();
}

}  // namespace game
