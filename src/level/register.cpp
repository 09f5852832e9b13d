// Registers the level run's object types, its view controller and its pause
// menu. The level rooms themselves come
// from the level files (loadLevels), which bring their creation code.
#include "core/registration.h"
#include "level/CONTROL_ROOM.h"
#include "level/FINAL_GAME_1_1.h"
#include "level/O_ANGULO_025.h"
#include "level/O_ANGULO_090.h"
#include "level/O_ANGULO_135.h"
#include "level/O_ANGULO_180.h"
#include "level/O_ANGULO_225.h"
#include "level/O_ANGULO_270.h"
#include "level/O_ANGULO_315.h"
#include "level/O_ANGULO_360.h"
#include "level/O_BARRA_UNI.h"
#include "level/O_BLOQUE_01.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "level/O_CAMBIO_COLOR_01.h"
#include "level/O_CAMBIO_COLOR_02.h"
#include "level/O_CAMBIO_COLOR_03.h"
#include "level/O_CAMBIO_COLOR_04.h"
#include "level/O_CAMBIO_COLOR_05.h"
#include "level/O_CAMBIO_COLOR_06.h"
#include "level/O_CAMBIO_COLOR_07.h"
#include "level/O_CAMBIO_COLOR_08.h"
#include "level/O_CAMBIO_COLOR_09.h"
#include "level/O_CAMBIO_COLOR_10.h"
#include "level/O_CAMBIO_COLOR_11.h"
#include "level/O_CAMBIO_COLOR_12.h"
#include "level/O_CAMBIO_FONDO.h"
#include "level/O_CAMERA_CONTROL.h"
#include "level/O_GG.h"
#include "level/O_GIRO_MAS.h"
#include "level/O_GIRO_MENOS.h"
#include "level/O_GIRO_PARAR.h"
#include "level/O_MUERTE_01.h"
#include "level/O_ORBE_AMARILLO.h"
#include "level/O_ORBE_AMARILLO_DERECHA.h"
#include "level/O_ORBE_AMARILLO_IZQUIERDA.h"
#include "level/O_ORBE_CIAN.h"
#include "level/O_ORBE_NARANJA.h"
#include "level/O_ORBE_NEGRO.h"
#include "level/O_ORBE_ROSA.h"
#include "level/O_ORBE_ROSA_DERECHA.h"
#include "level/O_ORBE_ROSA_IZQUIERDA.h"
#include "level/O_ORBE_VERDE.h"
#include "level/O_ORBE_VERDE_SALTO.h"
#include "level/O_ORBE_VUELO_DIAGONAL.h"
#include "level/O_ORBE_VUELO_RECTO.h"
#include "level/O_PELIGRO_01.h"
#include "level/O_PELIGRO_02.h"
#include "level/O_PINCHO_01.h"
#include "level/O_PISO_01.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/O_PORTAL_BEAT.h"
#include "level/O_PORTAL_BOLA.h"
#include "level/O_PORTAL_CUBO.h"
#include "level/O_PORTAL_DERECHA.h"
#include "level/O_PORTAL_DRAGON.h"
#include "level/O_PORTAL_ESPEJO.h"
#include "level/O_PORTAL_ESTRELLA.h"
#include "level/O_PORTAL_GRAVEDAD_INVERSA.h"
#include "level/O_PORTAL_GRAVEDAD_NORMAL.h"
#include "level/O_PORTAL_IZQUIERDA.h"
#include "level/O_PORTAL_METEOR.h"
#include "level/O_PORTAL_NAVE.h"
#include "level/O_PORTAL_REI.h"
#include "level/O_PORTAL_ROBOT.h"
#include "level/O_PORTAL_SIN_ESPEJO.h"
#include "level/O_PORTAL_SPIDER.h"
#include "level/O_PORTAL_SWING.h"
#include "level/O_PORTAL_TAMANO_GRANDE.h"
#include "level/O_PORTAL_TAMANO_MINI.h"
#include "level/O_PORTAL_TAMANO_NORMAL.h"
#include "level/O_PORTAL_UFO.h"
#include "level/O_PORTAL_VELOCIDAD_1.h"
#include "level/O_PORTAL_VELOCIDAD_2.h"
#include "level/O_PORTAL_VELOCIDAD_3.h"
#include "level/O_PORTAL_VELOCIDAD_4.h"
#include "level/O_PORTAL_VELOCIDAD_5.h"
#include "level/O_PORTAL_VELOCIDAD_6.h"
#include "level/O_PORTAL_VELOCIDAD_7.h"
#include "level/O_PORTAL_VOIDER.h"
#include "level/O_PORTAL_WAVE.h"
#include "level/O_QUITA_JUGADOR.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/O_TELEPORT_SALIDA.h"
#include "level/O_TRAMPOLIN_ABAJO.h"
#include "level/O_TRAMPOLIN_ALTO.h"
#include "level/O_TRAMPOLIN_ARRIBA.h"
#include "level/O_TRAMPOLIN_BAJO.h"
#include "level/O_TRAMPOLIN_DERECHA.h"
#include "level/O_TRAMPOLIN_GRAVEDAD.h"
#include "level/O_TRAMPOLIN_GRAVEDAD_FUERTE.h"
#include "level/O_TRAMPOLIN_IZQUIERDA.h"
#include "level/O_TRAMPOLIN_MEDIO.h"
#include "level/O_VIEW_1.h"
#include "level/O_ZOOM_CERCA.h"
#include "level/O_ZOOM_LEJOS.h"
#include "level/O_ZOOM_MUY_LEJOS.h"
#include "level/O_ZOOM_NORMAL.h"
#include "level/TELEPORT_SYSTEM.h"
#include "level/object294.h"
#include "level/pause/O_PAUSE.h"
#include "level/pause/P_CAPA_XD.h"
#include "level/pause/P_MENU.h"
#include "level/pause/P_PLAY.h"
#include "level/pause/P_PRATICE.h"
#include "level/pause/P_RESET.h"
#include "level/register_tools.h"

namespace game {

// Makes one addType call on def for each of 106 types, then hands the same def to
// registerLevelTools, which adds 14 more, so a single call covers both sets. A new level type
// needs two edits here, its include and its line. A misspelt name fails to compile, but a
// forgotten line does not: the header is then included and its type silently left out.
void registerLevel(eng::GameDefinition& def) {
    // The calls keep an order of their own, not the alphabetical one of the includes, so compare
    // the two lists by name and not by position.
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
    // O_ACT has no include under its own name; its declaration arrives through one of the other
    // headers, so dropping an include that looks unused can break this line.
    def.addType<O_ACT>();
    // The O_PORTAL types are not all together: five stand here, the next run starts at
    // O_PORTAL_NAVE, the two ESPEJO types come after the zooms and the VELOCIDAD types after the
    // turns. Look through all four places before adding one.
    def.addType<O_PORTAL_CUBO>();
    def.addType<O_PORTAL_GRAVEDAD_NORMAL>();
    def.addType<O_PORTAL_GRAVEDAD_INVERSA>();
    def.addType<O_PORTAL_IZQUIERDA>();
    def.addType<O_PORTAL_DERECHA>();
    // Only the entrance is here; O_TELEPORT_SALIDA and TELEPORT_SYSTEM are registered near the end
    // of the list.
    def.addType<O_TELEPORT_ENTRADA>();
    def.addType<CONTROL_ROOM>();
    // The pause menu's six types, all from level/pause: O_PAUSE and the five whose names begin
    // with P_.
    def.addType<O_PAUSE>();
    def.addType<P_CAPA_XD>();
    def.addType<P_PLAY>();
    def.addType<P_MENU>();
    def.addType<P_RESET>();
    // P_PRATICE is the class's own spelling and has to be kept. The practice buttons themselves,
    // O_PRACTICE_SYSTEM and O_QUITA_ORBE, are not in this list; registerLevelTools adds them.
    def.addType<P_PRATICE>();
    // The second run of portals, sixteen types from here to O_PORTAL_TAMANO_GRANDE. O_PORTAL_CUBO
    // is not among them, as it is registered further up.
    def.addType<O_PORTAL_NAVE>();
    def.addType<O_PORTAL_UFO>();
    def.addType<O_PORTAL_BOLA>();
    def.addType<O_PORTAL_WAVE>();
    def.addType<O_PORTAL_ROBOT>();
    def.addType<O_PORTAL_SPIDER>();
    def.addType<O_PORTAL_SWING>();
    def.addType<O_PORTAL_VOIDER>();
    def.addType<O_PORTAL_BEAT>();
    def.addType<O_PORTAL_REI>();
    def.addType<O_PORTAL_METEOR>();
    def.addType<O_PORTAL_ESTRELLA>();
    def.addType<O_PORTAL_DRAGON>();
    def.addType<O_PORTAL_TAMANO_NORMAL>();
    def.addType<O_PORTAL_TAMANO_MINI>();
    def.addType<O_PORTAL_TAMANO_GRANDE>();
    def.addType<O_ZOOM_CERCA>();
    def.addType<O_ZOOM_NORMAL>();
    def.addType<O_ZOOM_LEJOS>();
    def.addType<O_ZOOM_MUY_LEJOS>();
    def.addType<O_PORTAL_ESPEJO>();
    def.addType<O_PORTAL_SIN_ESPEJO>();
    // Eight separate types. The numbers in the names go up by 45 from 090 to 360, but the first is
    // 025, so the names cannot be produced by counting in steps.
    def.addType<O_ANGULO_025>();
    def.addType<O_ANGULO_090>();
    def.addType<O_ANGULO_135>();
    def.addType<O_ANGULO_180>();
    def.addType<O_ANGULO_225>();
    def.addType<O_ANGULO_270>();
    def.addType<O_ANGULO_315>();
    def.addType<O_ANGULO_360>();
    def.addType<O_GIRO_MENOS>();
    def.addType<O_GIRO_MAS>();
    def.addType<O_GIRO_PARAR>();
    // Each of the seven numbers is a class with its own header, not a parameter of a shared one,
    // so an eighth would need a new header, an include and a line here.
    def.addType<O_PORTAL_VELOCIDAD_1>();
    def.addType<O_PORTAL_VELOCIDAD_2>();
    def.addType<O_PORTAL_VELOCIDAD_3>();
    def.addType<O_PORTAL_VELOCIDAD_4>();
    def.addType<O_PORTAL_VELOCIDAD_5>();
    def.addType<O_PORTAL_VELOCIDAD_6>();
    def.addType<O_PORTAL_VELOCIDAD_7>();
    // Thirteen orb types. The IZQUIERDA and DERECHA forms exist for AMARILLO and ROSA only, and
    // they are types of their own beside the plain ones.
    def.addType<O_ORBE_AMARILLO>();
    def.addType<O_ORBE_ROSA>();
    def.addType<O_ORBE_NARANJA>();
    def.addType<O_ORBE_CIAN>();
    def.addType<O_ORBE_VERDE>();
    def.addType<O_ORBE_NEGRO>();
    def.addType<O_ORBE_VERDE_SALTO>();
    def.addType<O_ORBE_VUELO_DIAGONAL>();
    def.addType<O_ORBE_VUELO_RECTO>();
    def.addType<O_ORBE_AMARILLO_IZQUIERDA>();
    def.addType<O_ORBE_AMARILLO_DERECHA>();
    def.addType<O_ORBE_ROSA_IZQUIERDA>();
    def.addType<O_ORBE_ROSA_DERECHA>();
    // Nine types in all; the two GRAVEDAD forms are registered separately, like the four named for
    // a direction.
    def.addType<O_TRAMPOLIN_MEDIO>();
    def.addType<O_TRAMPOLIN_BAJO>();
    def.addType<O_TRAMPOLIN_ALTO>();
    def.addType<O_TRAMPOLIN_GRAVEDAD>();
    def.addType<O_TRAMPOLIN_GRAVEDAD_FUERTE>();
    def.addType<O_TRAMPOLIN_ARRIBA>();
    def.addType<O_TRAMPOLIN_ABAJO>();
    def.addType<O_TRAMPOLIN_IZQUIERDA>();
    def.addType<O_TRAMPOLIN_DERECHA>();
    // Twelve types numbered with two digits, 01 to 12. O_CAMBIO_FONDO is not part of this run and
    // is registered near the top.
    def.addType<O_CAMBIO_COLOR_01>();
    def.addType<O_CAMBIO_COLOR_02>();
    def.addType<O_CAMBIO_COLOR_03>();
    def.addType<O_CAMBIO_COLOR_04>();
    def.addType<O_CAMBIO_COLOR_05>();
    def.addType<O_CAMBIO_COLOR_06>();
    def.addType<O_CAMBIO_COLOR_07>();
    def.addType<O_CAMBIO_COLOR_08>();
    def.addType<O_CAMBIO_COLOR_09>();
    def.addType<O_CAMBIO_COLOR_10>();
    def.addType<O_CAMBIO_COLOR_11>();
    def.addType<O_CAMBIO_COLOR_12>();
    def.addType<O_TELEPORT_SALIDA>();
    def.addType<TELEPORT_SYSTEM>();
    def.addType<O_CAMERA_CONTROL>();
    def.addType<O_PINCHO_01>();
    def.addType<O_PISO_01>();
    def.addType<O_BLOQUE_01>();
    // Passes on the same def, so the tool types join the same game definition. Without this call
    // registerLevel would leave out the practice buttons, the practice music and the developer
    // aids.
    registerLevelTools(def);
}

}  // namespace game
