// Registers the level's effects and backdrop.
#include "core/registration.h"
#include "effects/O_COLOR.h"
#include "effects/O_DECO_001.h"
#include "effects/O_DECO_003.h"
#include "effects/O_DECO_008.h"
#include "effects/O_ENE_02_new.h"
#include "effects/O_ENE_04_new.h"
#include "effects/O_ENE_06_new.h"
#include "effects/O_ENE_07_new.h"
#include "effects/O_ENE_19_new.h"
#include "effects/O_ESCENCIAL_00.h"
#include "effects/O_FLAMITA_XD.h"
#include "effects/O_FONDOS_ANIMADOS.h"
#include "effects/O_ONDA.h"
#include "effects/O_ORBE_01.h"
#include "effects/O_PARTICULA_ACTS.h"
#include "effects/O_PORTAL_10_1.h"
#include "effects/O_PORTAL_10_2.h"
#include "effects/O_RAYITO_XD.h"
#include "effects/O_RESPLANDOR_XD.h"
#include "effects/O_ROTA_ANTICONTINUA.h"
#include "effects/O_ROTA_CONTINUA.h"
#include "effects/O_TILES_FONDOS.h"
#include "effects/O_TILES_TEMATICOS.h"
#include "effects/O_VELOCIDAD.h"
#include "effects/T_BLANCO.h"
#include "effects/o_cuadrado_blanco_2.h"
#include "effects/o_cuadrado_blanco_xddd.h"
#include "effects/object527.h"
#include "effects/particula_view_xdd.h"
#include "effects/particula_view_xdd2.h"

namespace game {

// Each addType takes the class itself as its template argument, so a new effect needs both its
// header included above and a line here.
void registerEffects(eng::GameDefinition& def) {
    def.addType<O_TILES_TEMATICOS>();
    def.addType<O_TILES_FONDOS>();
    // dressLevelRoom puts this type into a room by the string O_FONDOS_ANIMADOS when the room
    // places none, so that name and this entry belong together.
    def.addType<O_FONDOS_ANIMADOS>();
    // The two trail squares differ in the colour their constructors set; their parent TrailSquare
    // is not added here.
    def.addType<o_cuadrado_blanco_xddd>();
    def.addType<o_cuadrado_blanco_2>();
    // spawnViewSquares counts and creates these two by type, up to kViewSquareCap active of each.
    // Their parent ViewSquare is not added here either.
    def.addType<particula_view_xdd>();
    def.addType<particula_view_xdd2>();
    def.addType<O_RESPLANDOR_XD>();
    def.addType<O_RAYITO_XD>();
    // Its describe also fixes an object number, 527.
    def.addType<object527>();
    def.addType<O_ORBE_01>();
    def.addType<O_ONDA>();
    def.addType<O_PARTICULA_ACTS>();
    def.addType<O_FLAMITA_XD>();
    def.addType<O_COLOR>();
    def.addType<O_ENE_02_new>();
    def.addType<O_ENE_04_new>();
    def.addType<O_ENE_06_new>();
    def.addType<O_ENE_07_new>();
    def.addType<O_ENE_19_new>();
    def.addType<O_ESCENCIAL_00>();
    def.addType<O_DECO_001>();
    def.addType<O_DECO_003>();
    def.addType<O_DECO_008>();
    def.addType<T_BLANCO>();
    def.addType<O_PORTAL_10_1>();
    def.addType<O_PORTAL_10_2>();
    def.addType<O_ROTA_ANTICONTINUA>();
    def.addType<O_ROTA_CONTINUA>();
    def.addType<O_VELOCIDAD>();
}

}  // namespace game
