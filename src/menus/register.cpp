// Registers the menus: buttons, the closing transition, toggles, link and
// credits buttons, the backdrop, the level set and Zenvar browsers, the
// Kalvorin map, the vault, and the menu rooms' creation code.
#include "core/registration.h"
#include "menus/B_ATRAS_PRINCIPAL.h"
#include "menus/B_EXTRAS_PRINCIPAL.h"
#include "menus/B_ICONOS.h"
#include "menus/B_LEVELS.h"
#include "menus/B_SALIR.h"
#include "menus/CODIGOS_SECRETOS.h"
#include "menus/IMPOSIBLE_DEMON.h"
#include "menus/O_ATRAS_3D.h"
#include "menus/O_ATRAS_LEVELS.h"
#include "menus/O_ATRAS_NEMBRA.h"
#include "menus/O_ATRAS_PRINCIPAL_02.h"
#include "menus/O_ATRAS_VANTOR.h"
#include "menus/O_ATRAS_ZENVS.h"
#include "menus/O_CORVIN.h"
#include "menus/O_COSA_01.h"
#include "menus/O_COSA_02.h"
#include "menus/O_COSA_03.h"
#include "menus/O_COSA_04.h"
#include "menus/O_COSA_05.h"
#include "menus/O_COSA_06.h"
#include "menus/O_COSA_07.h"
#include "menus/O_COSA_08.h"
#include "menus/O_COSA_3D_1.h"
#include "menus/O_COSA_3D_2.h"
#include "menus/O_COSA_3D_3.h"
#include "menus/O_COSA_3D_4.h"
#include "menus/O_COSA_3D_5.h"
#include "menus/O_COSA_3D_6.h"
#include "menus/O_COSA_3D_7.h"
#include "menus/O_COSA_NEM_1.h"
#include "menus/O_COSA_NEM_10.h"
#include "menus/O_COSA_NEM_11.h"
#include "menus/O_COSA_NEM_12.h"
#include "menus/O_COSA_NEM_13.h"
#include "menus/O_COSA_NEM_14.h"
#include "menus/O_COSA_NEM_15.h"
#include "menus/O_COSA_NEM_2.h"
#include "menus/O_COSA_NEM_3.h"
#include "menus/O_COSA_NEM_4.h"
#include "menus/O_COSA_NEM_5.h"
#include "menus/O_COSA_NEM_6.h"
#include "menus/O_COSA_NEM_7.h"
#include "menus/O_COSA_NEM_8.h"
#include "menus/O_COSA_NEM_9.h"
#include "menus/O_COSA_VTR_1.h"
#include "menus/O_COSA_VTR_10.h"
#include "menus/O_COSA_VTR_11.h"
#include "menus/O_COSA_VTR_12.h"
#include "menus/O_COSA_VTR_13.h"
#include "menus/O_COSA_VTR_14.h"
#include "menus/O_COSA_VTR_15.h"
#include "menus/O_COSA_VTR_16.h"
#include "menus/O_COSA_VTR_17.h"
#include "menus/O_COSA_VTR_18.h"
#include "menus/O_COSA_VTR_19.h"
#include "menus/O_COSA_VTR_2.h"
#include "menus/O_COSA_VTR_20.h"
#include "menus/O_COSA_VTR_21.h"
#include "menus/O_COSA_VTR_3.h"
#include "menus/O_COSA_VTR_4.h"
#include "menus/O_COSA_VTR_5.h"
#include "menus/O_COSA_VTR_6.h"
#include "menus/O_COSA_VTR_7.h"
#include "menus/O_COSA_VTR_8.h"
#include "menus/O_COSA_VTR_9.h"
#include "menus/O_DC.h"
#include "menus/O_DECO_ICONS.h"
#include "menus/O_ENRADA_ZQ_INFINITY.h"
#include "menus/O_ENTRADA_ZQ_ABSTRACT.h"
#include "menus/O_ENTRADA_ZQ_SPACE.h"
#include "menus/O_ENTRA_QX_CINDRAL.h"
#include "menus/O_ENTRA_QX_FRISKET.h"
#include "menus/O_ENTRA_QX_FULL.h"
#include "menus/O_ENTRA_QX_ORVANE.h"
#include "menus/O_ETRADA_ZQ_FULL.h"
#include "menus/O_FB.h"
#include "menus/O_FREE_STUFF.h"
#include "menus/O_INFO_GAME.h"
#include "menus/O_KALVORIN_01.h"
#include "menus/O_KALVORIN_02.h"
#include "menus/O_KALVORIN_03.h"
#include "menus/O_KALVR_001.h"
#include "menus/O_KALVR_002.h"
#include "menus/O_KALVR_003.h"
#include "menus/O_KALVR_004.h"
#include "menus/O_KALVR_005.h"
#include "menus/O_KALVR_006.h"
#include "menus/O_KALVR_007.h"
#include "menus/O_MIRANEX.h"
#include "menus/O_MORE_GAMES.h"
#include "menus/O_NEXT_3D.h"
#include "menus/O_NEXT_NEMBRA.h"
#include "menus/O_NEXT_VANTOR.h"
#include "menus/O_NEXT_ZENVS.h"
#include "menus/O_NIVELES_3D.h"
#include "menus/O_NIVELES_NEMBRA_FULL.h"
#include "menus/O_NIVELES_VANTOR_FULL.h"
#include "menus/O_NI_1.h"
#include "menus/O_NI_2.h"
#include "menus/O_NI_3.h"
#include "menus/O_NI_4.h"
#include "menus/O_NI_5.h"
#include "menus/O_NI_6.h"
#include "menus/O_NI_7.h"
#include "menus/O_NI_8.h"
#include "menus/O_OCULTO.h"
#include "menus/O_PISO_LEVELS.h"
#include "menus/O_PISO_MENU_XD.h"
#include "menus/O_PLAY_3D.h"
#include "menus/O_PLAY_NEMBRA.h"
#include "menus/O_PLAY_VANTOR.h"
#include "menus/O_PLAY_ZENVAR.h"
#include "menus/O_PUERTA.h"
#include "menus/O_RATES.h"
#include "menus/O_SCREEN.h"
#include "menus/O_SOUNDS_XD.h"
#include "menus/O_TENDENCIAS.h"
#include "menus/O_TITULO_QX_KALV.h"
#include "menus/O_TOBALDO.h"
#include "menus/O_TRAS_PRINCIPAL_SIN_BACK.h"
#include "menus/O_TW_XD.h"
#include "menus/O_YT_XD.h"
#include "menus/credits_button.h"
#include "menus/link_button.h"
#include "menus/menu_button.h"
#include "menus/menu_rooms.h"
#include "menus/object364.h"
#include "menus/object366.h"
#include "menus/object381.h"
#include "menus/object382.h"
#include "menus/object384.h"
#include "menus/object387.h"
#include "menus/object518.h"
#include "menus/setting_button.h"

namespace game {

// Shared bases such as MenuButton, LevelCard and PageDot have no line here. addType takes the type
// as a template argument, so a new menu type needs both its header above and a line below. Names
// and sprites are set elsewhere: object364, for instance, gives its own in describe.
void registerMenus(eng::GameDefinition& def) {
    // Created from code by MenuButton::startClosing on a release. Its onCreate sets mensajes to 1,
    // which makes locked() true for the buttons; the end of its animation sets it back to 0 and
    // destroys it.
    def.addType<object382>();
    // Asks every step whether its track is playing, so a track that was never started counts the
    // same as one that has ended: the first such step leaves for the main menu.
    def.addType<object518>();

    def.addType<O_PLAY_VANTOR>();
    def.addType<O_PLAY_NEMBRA>();
    def.addType<O_PLAY_ZENVAR>();
    def.addType<O_PLAY_3D>();
    def.addType<B_LEVELS>();
    def.addType<B_ICONOS>();
    def.addType<B_EXTRAS_PRINCIPAL>();
    def.addType<B_SALIR>();
    // Overrides the held, leave and release handlers of MenuButton but not the global release, so
    // letting go anywhere still shrinks it. Its release does not call startClosing, so it never
    // arms the action alarm.
    def.addType<object381>();

    def.addType<B_ATRAS_PRINCIPAL>();
    def.addType<O_TRAS_PRINCIPAL_SIN_BACK>();
    def.addType<O_ATRAS_LEVELS>();
    def.addType<O_ATRAS_PRINCIPAL_02>();
    // Has two ways to the same room: a click goes through the closing transition and action() 15
    // steps later, while a key release calls gotoRoom directly, without locked() or the alarm.
    def.addType<object364>();

    def.addType<O_SOUNDS_XD>();
    def.addType<O_SCREEN>();
    def.addType<O_INFO_GAME>();

    // A type built on LinkButton has to override link(): the base returns Link::Count, and act()
    // opens nothing for that value.
    def.addType<O_FREE_STUFF>();
    def.addType<O_RATES>();
    def.addType<O_MORE_GAMES>();
    def.addType<O_YT_XD>();
    def.addType<O_FB>();
    def.addType<O_TW_XD>();
    def.addType<O_DC>();
    def.addType<O_TENDENCIAS>();

    // A CreditsButton release sets the alarm but creates no object382, so it does not lock the
    // menu and a second release restarts the wait: releases at steps 0 and 10 open the page once,
    // at step 25.
    def.addType<O_CORVIN>();
    def.addType<O_MIRANEX>();
    def.addType<O_TOBALDO>();

    // Backdrop.
    def.addType<O_PISO_MENU_XD>();
    def.addType<O_PISO_LEVELS>();
    def.addType<O_TITULO_QX_KALV>();
    def.addType<O_DECO_ICONS>();

    // Level set browsers and the Zenvar browser.
    def.addType<O_NIVELES_VANTOR_FULL>();
    // LevelCard, EditionTab and PageDot return vantorSet() from set() by default. A type for
    // another set must override it, or it follows the Vantor cursors.
    def.addType<O_NIVELES_NEMBRA_FULL>();
    def.addType<O_NIVELES_3D>();
    def.addType<O_NEXT_VANTOR>();
    def.addType<O_ATRAS_VANTOR>();
    def.addType<O_NEXT_NEMBRA>();
    def.addType<O_ATRAS_NEMBRA>();
    def.addType<O_NEXT_3D>();
    def.addType<O_ATRAS_3D>();
    def.addType<O_ENTRA_QX_FULL>();
    def.addType<O_ENTRA_QX_CINDRAL>();
    def.addType<O_ENTRA_QX_ORVANE>();
    def.addType<O_ENTRA_QX_FRISKET>();
    def.addType<O_ETRADA_ZQ_FULL>();
    def.addType<O_ENTRADA_ZQ_SPACE>();
    def.addType<O_ENRADA_ZQ_INFINITY>();
    def.addType<O_ENTRADA_ZQ_ABSTRACT>();
    // A PageDot passes the number from dot() to dotLook, counted from 1 within its own family, so
    // the numbering starts again for each set: 21 types here, then 15 and 7.
    def.addType<O_COSA_VTR_1>();
    def.addType<O_COSA_VTR_2>();
    def.addType<O_COSA_VTR_3>();
    def.addType<O_COSA_VTR_4>();
    def.addType<O_COSA_VTR_5>();
    def.addType<O_COSA_VTR_6>();
    def.addType<O_COSA_VTR_7>();
    def.addType<O_COSA_VTR_8>();
    def.addType<O_COSA_VTR_9>();
    def.addType<O_COSA_VTR_10>();
    def.addType<O_COSA_VTR_11>();
    def.addType<O_COSA_VTR_12>();
    def.addType<O_COSA_VTR_13>();
    def.addType<O_COSA_VTR_14>();
    def.addType<O_COSA_VTR_15>();
    def.addType<O_COSA_VTR_16>();
    def.addType<O_COSA_VTR_17>();
    def.addType<O_COSA_VTR_18>();
    def.addType<O_COSA_VTR_19>();
    def.addType<O_COSA_VTR_20>();
    def.addType<O_COSA_VTR_21>();
    def.addType<O_COSA_NEM_1>();
    def.addType<O_COSA_NEM_2>();
    def.addType<O_COSA_NEM_3>();
    def.addType<O_COSA_NEM_4>();
    def.addType<O_COSA_NEM_5>();
    def.addType<O_COSA_NEM_6>();
    def.addType<O_COSA_NEM_7>();
    def.addType<O_COSA_NEM_8>();
    def.addType<O_COSA_NEM_9>();
    def.addType<O_COSA_NEM_10>();
    def.addType<O_COSA_NEM_11>();
    def.addType<O_COSA_NEM_12>();
    def.addType<O_COSA_NEM_13>();
    def.addType<O_COSA_NEM_14>();
    def.addType<O_COSA_NEM_15>();
    def.addType<O_COSA_3D_1>();
    def.addType<O_COSA_3D_2>();
    def.addType<O_COSA_3D_3>();
    def.addType<O_COSA_3D_4>();
    def.addType<O_COSA_3D_5>();
    def.addType<O_COSA_3D_6>();
    def.addType<O_COSA_3D_7>();
    def.addType<O_ATRAS_ZENVS>();
    def.addType<O_NEXT_ZENVS>();
    def.addType<O_COSA_01>();
    def.addType<O_COSA_02>();
    def.addType<O_COSA_03>();
    def.addType<O_COSA_04>();
    def.addType<O_COSA_05>();
    def.addType<O_COSA_06>();
    def.addType<O_COSA_07>();
    def.addType<O_COSA_08>();
    def.addType<object387>();
    // Tests that a page exists before comparing it: page 4 is served, page 5 and an absent page
    // are not. object387 ignores the page and answers true even without one.
    def.addType<object384>();
    def.addType<O_NI_1>();
    def.addType<O_NI_2>();
    def.addType<O_NI_3>();
    def.addType<O_NI_4>();
    def.addType<O_NI_5>();
    def.addType<O_NI_6>();
    def.addType<O_NI_7>();
    def.addType<O_NI_8>();
    // Not a LevelCard, though it shares throb(): it keeps its own alarm, which onEndStep refills
    // to hold the card still on a locked page.
    def.addType<object366>();

    // The Kalvorin map and the vault.
    def.addType<O_KALVR_001>();
    // A KalvorinEntry child supplies level() and room(). level() is the index into lvlkalv, where
    // 0 to 2 pick the frame and 1 or 2 accept a release.
    def.addType<O_KALVR_002>();
    def.addType<O_KALVR_003>();
    def.addType<O_KALVR_004>();
    def.addType<O_KALVR_005>();
    def.addType<O_KALVR_006>();
    // runUnlockRule sets slot 7 of lvlkalv only once slots 1 to 6 are all 2: with slot 4 still 1
    // it returns before touching slot 7 or 9.
    def.addType<O_KALVR_007>();
    def.addType<IMPOSIBLE_DEMON>();
    def.addType<O_OCULTO>();
    def.addType<O_KALVORIN_01>();
    def.addType<O_KALVORIN_02>();
    def.addType<O_KALVORIN_03>();
    // Each GateControl runs runUnlockRule in its own step; a repeat within one step changes
    // nothing more, since the rule writes fixed values.
    def.addType<O_PUERTA>();
    def.addType<CODIGOS_SECRETOS>();

    // Stores one function per menu room and runs none of them: the state resets wait for room
    // entry. A new menu room gets its line in registerMenuRooms.
    registerMenuRooms(def);
}

}  // namespace game
