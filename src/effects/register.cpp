// Registers the level's effects and backdrop.
#include "core/registration.h"
#include "effects/O_FONDOS_ANIMADOS.h"
#include "effects/O_RAYITO_XD.h"
#include "effects/O_RESPLANDOR_XD.h"
#include "effects/O_TILES_FONDOS.h"
#include "effects/O_TILES_TEMATICOS.h"
#include "effects/o_cuadrado_blanco_2.h"
#include "effects/o_cuadrado_blanco_xddd.h"
#include "effects/object527.h"
#include "effects/particula_view_xdd.h"
#include "effects/particula_view_xdd2.h"

namespace game {

void registerEffects(eng::GameDefinition& def) {
    def.addType<O_TILES_TEMATICOS>();
    def.addType<O_TILES_FONDOS>();
    def.addType<O_FONDOS_ANIMADOS>();
    def.addType<o_cuadrado_blanco_xddd>();
    def.addType<o_cuadrado_blanco_2>();
    def.addType<particula_view_xdd>();
    def.addType<particula_view_xdd2>();
    def.addType<O_RESPLANDOR_XD>();
    def.addType<O_RAYITO_XD>();
    def.addType<object527>();
}

}  // namespace game
