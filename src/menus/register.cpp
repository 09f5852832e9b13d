// Registers the menu shell: buttons, the closing transition, toggles, link
// and credits buttons, and the menu rooms' creation code.
#include "core/registration.h"
#include "menus/B_ATRAS_PRINCIPAL.h"
#include "menus/B_EXTRAS_PRINCIPAL.h"
#include "menus/B_ICONOS.h"
#include "menus/B_LEVELS.h"
#include "menus/B_SALIR.h"
#include "menus/O_ATRAS_LEVELS.h"
#include "menus/O_ATRAS_PRINCIPAL_02.h"
#include "menus/O_CORVIN.h"
#include "menus/O_DC.h"
#include "menus/O_FB.h"
#include "menus/O_FREE_STUFF.h"
#include "menus/O_INFO_GAME.h"
#include "menus/O_MIRANEX.h"
#include "menus/O_MORE_GAMES.h"
#include "menus/O_PLAY_3D.h"
#include "menus/O_PLAY_NEMBRA.h"
#include "menus/O_PLAY_VANTOR.h"
#include "menus/O_PLAY_ZENVAR.h"
#include "menus/O_RATES.h"
#include "menus/O_SCREEN.h"
#include "menus/O_SOUNDS_XD.h"
#include "menus/O_TENDENCIAS.h"
#include "menus/O_TOBALDO.h"
#include "menus/O_TRAS_PRINCIPAL_SIN_BACK.h"
#include "menus/O_TW_XD.h"
#include "menus/O_YT_XD.h"
#include "menus/credits_button.h"
#include "menus/link_button.h"
#include "menus/menu_button.h"
#include "menus/menu_rooms.h"
#include "menus/object364.h"
#include "menus/object381.h"
#include "menus/object382.h"
#include "menus/object518.h"
#include "menus/setting_button.h"

namespace game {

void registerMenus(eng::GameDefinition& def) {
    def.addType<object382>();
    def.addType<object518>();

    def.addType<O_PLAY_VANTOR>();
    def.addType<O_PLAY_NEMBRA>();
    def.addType<O_PLAY_ZENVAR>();
    def.addType<O_PLAY_3D>();
    def.addType<B_LEVELS>();
    def.addType<B_ICONOS>();
    def.addType<B_EXTRAS_PRINCIPAL>();
    def.addType<B_SALIR>();
    def.addType<object381>();

    def.addType<B_ATRAS_PRINCIPAL>();
    def.addType<O_TRAS_PRINCIPAL_SIN_BACK>();
    def.addType<O_ATRAS_LEVELS>();
    def.addType<O_ATRAS_PRINCIPAL_02>();
    def.addType<object364>();

    def.addType<O_SOUNDS_XD>();
    def.addType<O_SCREEN>();
    def.addType<O_INFO_GAME>();

    def.addType<O_FREE_STUFF>();
    def.addType<O_RATES>();
    def.addType<O_MORE_GAMES>();
    def.addType<O_YT_XD>();
    def.addType<O_FB>();
    def.addType<O_TW_XD>();
    def.addType<O_DC>();
    def.addType<O_TENDENCIAS>();

    def.addType<O_CORVIN>();
    def.addType<O_MIRANEX>();
    def.addType<O_TOBALDO>();

    registerMenuRooms(def);
}

}  // namespace game
