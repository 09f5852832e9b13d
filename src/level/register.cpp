// Registers the level run's object types, its view controller and its pause
// menu. The level rooms themselves come
// from the level files (loadLevels), which bring their creation code.
#include "core/registration.h"
#include "level/CONTROL_ROOM.h"
#include "level/FINAL_GAME_1_1.h"
#include "level/O_BARRA_UNI.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "level/O_CAMBIO_FONDO.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "level/O_PELIGRO_01.h"
#include "level/O_PELIGRO_02.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/O_PORTAL_CUBO.h"
#include "level/O_PORTAL_DERECHA.h"
#include "level/O_PORTAL_GRAVEDAD_INVERSA.h"
#include "level/O_PORTAL_GRAVEDAD_NORMAL.h"
#include "level/O_PORTAL_IZQUIERDA.h"
#include "level/O_QUITA_JUGADOR.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/O_VIEW_1.h"
#include "level/object294.h"
#include "level/pause/O_PAUSE.h"
#include "level/pause/P_CAPA_XD.h"
#include "level/pause/P_MENU.h"
#include "level/pause/P_PLAY.h"
#include "level/pause/P_PRATICE.h"
#include "level/pause/P_RESET.h"

namespace game {

void registerLevel(eng::GameDefinition& def) {
    def.addType<object294>();
    def.addType<O_VIEW_1>();
    def.addType<O_BARRA_UNI>();
    def.addType<O_PLAYER_CONTROL>();
    def.addType<O_MUERTE_01>();
    def.addType<O_GG>();
    def.addType<FINAL_GAME_1_1>();
    def.addType<O_BLOQUE_SOLIDO>();
    def.addType<O_PELIGRO_01>();
    def.addType<O_PELIGRO_02>();
    def.addType<O_QUITA_JUGADOR>();
    def.addType<O_CAMBIO_FONDO>();
    def.addType<O_ACT>();
    def.addType<O_PORTAL_CUBO>();
    def.addType<O_PORTAL_GRAVEDAD_NORMAL>();
    def.addType<O_PORTAL_GRAVEDAD_INVERSA>();
    def.addType<O_PORTAL_IZQUIERDA>();
    def.addType<O_PORTAL_DERECHA>();
    def.addType<O_TELEPORT_ENTRADA>();
    def.addType<CONTROL_ROOM>();
    def.addType<O_PAUSE>();
    def.addType<P_CAPA_XD>();
    def.addType<P_PLAY>();
    def.addType<P_MENU>();
    def.addType<P_RESET>();
    def.addType<P_PRATICE>();
}

}  // namespace game
