// Registers this folder's object types: every family's icon layers, the
// cube riders and the 3D set's skins.
#include "core/registration.h"
#include "icons/O_BALL_FAKE_01.h"
#include "icons/O_BALL_FAKE_02.h"
#include "icons/O_BALL_FAKE_03.h"
#include "icons/O_CUBE_NAVE_01.h"
#include "icons/O_CUBE_NAVE_02.h"
#include "icons/O_CUBE_NAVE_XD.h"
#include "icons/O_CUBE_PRIMARIO.h"
#include "icons/O_CUBE_SECUNDARIO.h"
#include "icons/O_CUBE_TERCERO.h"
#include "icons/O_CUBE_UFO_01.h"
#include "icons/O_CUBE_UFO_02.h"
#include "icons/O_CUBE_UFO_XD.h"
#include "icons/O_DRAGON_PRIMARIO.h"
#include "icons/O_NAVE_PRIMARIA.h"
#include "icons/O_NAVE_SECUNDARIA.h"
#include "icons/O_NAVE_TERCERA.h"
#include "icons/O_ROBOT_PRIMARIO.h"
#include "icons/O_ROBOT_SECU.h"
#include "icons/O_SPIDER_PRIMARIO.h"
#include "icons/O_SWING_FLAMITA.h"
#include "icons/O_SWING_PRIMARIO.h"
#include "icons/O_SWING_SECUNDARIO.h"
#include "icons/O_UFO_PRIMARIO.h"
#include "icons/O_UFO_SECUNDARIO.h"
#include "icons/O_UFO_TERCERO.h"
#include "icons/O_VOIDER_PRIMARIO.h"
#include "icons/O_VOIDER_SECUNDARIO.h"
#include "icons/O_VOIDER_TERCERO.h"
#include "icons/O_WAVE_PRIMARIO.h"
#include "icons/O_WAVE_SECUNDARIO.h"
#include "icons/O_WAVE_TERCERO.h"
#include "icons/S_SPIDER_SECUNDARIO.h"
#include "icons/object361.h"
#include "icons/object368.h"

namespace game {

// Adds the icon types to the game definition, one addType call per class, grouped mostly by
// family. Each class is a template argument, so its header has to be included above; a new icon
// class needs both the include and a line here.
void registerIcons(eng::GameDefinition& def) {
    def.addType<O_CUBE_PRIMARIO>();
    def.addType<O_CUBE_SECUNDARIO>();
    def.addType<O_CUBE_TERCERO>();
    def.addType<O_NAVE_PRIMARIA>();
    // The ship's rider looks this type up by the text name O_NAVE_SECUNDARIA, so the name in its
    // describe and the one in shipRiderFollow have to change together.
    def.addType<O_NAVE_SECUNDARIA>();
    def.addType<O_NAVE_TERCERA>();
    // The 01 and XD riders are created by O_NAVE_SECUNDARIA in its onCreate.
    def.addType<O_CUBE_NAVE_01>();
    def.addType<O_CUBE_NAVE_XD>();
    def.addType<O_CUBE_NAVE_02>();
    def.addType<O_BALL_FAKE_01>();
    def.addType<O_BALL_FAKE_02>();
    def.addType<O_BALL_FAKE_03>();
    def.addType<O_UFO_PRIMARIO>();
    def.addType<O_UFO_SECUNDARIO>();
    def.addType<O_UFO_TERCERO>();
    // The 01 and XD riders here are created by O_UFO_PRIMARIO, the first layer, where the ship
    // leaves that to its second.
    def.addType<O_CUBE_UFO_01>();
    def.addType<O_CUBE_UFO_XD>();
    def.addType<O_CUBE_UFO_02>();
    def.addType<O_WAVE_PRIMARIO>();
    def.addType<O_WAVE_SECUNDARIO>();
    def.addType<O_WAVE_TERCERO>();
    def.addType<O_ROBOT_PRIMARIO>();
    def.addType<O_ROBOT_SECU>();
    def.addType<O_SPIDER_PRIMARIO>();
    def.addType<S_SPIDER_SECUNDARIO>();
    def.addType<O_SWING_PRIMARIO>();
    def.addType<O_SWING_SECUNDARIO>();
    // The flame derives from GameObject directly, not from SwingLayer, so a change to SwingLayer's
    // handlers does not reach it.
    def.addType<O_SWING_FLAMITA>();
    def.addType<O_VOIDER_PRIMARIO>();
    def.addType<O_VOIDER_SECUNDARIO>();
    def.addType<O_VOIDER_TERCERO>();
    // These two skins share no layer template and have only a step handler.
    def.addType<object361>();
    def.addType<object368>();
    def.addType<O_DRAGON_PRIMARIO>();
}

}  // namespace game
