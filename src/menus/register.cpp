// Registers the menu shell: buttons, the closing transition, toggles, link
// and credits buttons, and the menu rooms' creation code.
#include "menus/b_atras_principal.h"
#include "menus/b_extras_principal.h"
#include "menus/b_iconos.h"
#include "menus/b_levels.h"
#include "menus/b_salir.h"
#include "menus/credits_button.h"
#include "menus/link_button.h"
#include "menus/menu_button.h"
#include "menus/o_atras_levels.h"
#include "menus/o_atras_principal_02.h"
#include "menus/o_corvin.h"
#include "menus/o_dc.h"
#include "menus/o_fb.h"
#include "menus/o_free_stuff.h"
#include "menus/o_info_game.h"
#include "menus/o_miranex.h"
#include "menus/o_more_games.h"
#include "menus/o_play_3d.h"
#include "menus/o_play_nembra.h"
#include "menus/o_play_vantor.h"
#include "menus/o_play_zenvar.h"
#include "menus/o_rates.h"
#include "menus/o_screen.h"
#include "menus/o_sounds_xd.h"
#include "menus/o_tendencias.h"
#include "menus/o_tobaldo.h"
#include "menus/o_tras_principal_sin_back.h"
#include "menus/o_tw_xd.h"
#include "menus/o_yt_xd.h"
#include "menus/object364.h"
#include "menus/object381.h"
#include "menus/object382.h"
#include "menus/object518.h"
#include "menus/setting_button.h"
#include "core/registration.h"
#include "menus/menu_rooms.h"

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
