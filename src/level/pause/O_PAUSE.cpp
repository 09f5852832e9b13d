#include "level/pause/O_PAUSE.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "effects/O_FONDOS_ANIMADOS.h"
#include "effects/O_RESPLANDOR_XD.h"
#include "effects/O_TILES_FONDOS.h"
#include "effects/O_TILES_TEMATICOS.h"
#include "level/CONTROL_ROOM.h"
#include "level/pause/P_CAPA_XD.h"
#include "level/pause/P_MENU.h"
#include "level/pause/P_PLAY.h"
#include "level/pause/P_PRATICE.h"
#include "level/pause/P_RESET.h"

namespace game {

namespace {
// The level run's types frozen by the pause, reached by name: the mode
// objects (every child of the player controller), death, runner, anchor.
constexpr std::array<std::string_view, 4> kFrozenRunTypes{"O_PLAYER_CONTROL", "O_MUERTE_01", "object294", "O_VIEW_1"};
// Share of the view's width the button keeps from either side edge.
constexpr double kKeepInside = 0.05;
}  // namespace

void O_PAUSE::describe(eng::TypeBuilder<O_PAUSE>& t) { t.name("O_PAUSE").depth(-1100); }

O_PAUSE::O_PAUSE() {
    pictureName = "S_PAUSE";
    overlayX = 995;
    overlayY = 29;
}

void O_PAUSE::onCreate() {
    gs(*this).pause = 0;
    standUnderPicture();
}

void O_PAUSE::onBeginStep() { followPress(); }

void O_PAUSE::onGlobalMousePressed() {
    // Tested against the picture in the overlay, not a mask in the room, so
    // the tap lands where the button is drawn at every zoom and turn.
    if (!pressedOn()) return;
    requestInterstitial(world());
    if (gs(*this).pause == 0) openPauseScreen();
}

void O_PAUSE::onStep() {
    world().showCursor(false);
    // Under its own picture, kept within the view's span: the runner's culling
    // must never freeze the button, whatever the zoom and the turn.
    standUnderPicture();
    const eng::View& v = world().view();
    x = std::clamp(x, v.x + kKeepInside * v.w, v.x + (1 - kKeepInside) * v.w);
}

void O_PAUSE::onKeyReleased(eng::Key k) {
    if (!isBackKey(k)) return;
    requestInterstitial(world());
    if (gs(*this).pause == 0) openPauseScreen();
}

void O_PAUSE::openPauseScreen() {
    eng::World& w = world();
    gs(*this).pause = 1;
    w.deactivateType(eng::typeOf<CONTROL_ROOM>());
    w.deactivateType(eng::typeOf<O_FONDOS_ANIMADOS>());
    w.deactivateType(eng::typeOf<O_TILES_FONDOS>());
    w.deactivateType(eng::typeOf<O_TILES_TEMATICOS>());
    w.deactivateType(eng::typeOf<O_RESPLANDOR_XD>());
    for (std::string_view name : kFrozenRunTypes) {
        const eng::TypeId t = eng::TypeRegistry::global().byName(name);
        if (t != eng::kNoType) w.deactivateType(t);
    }
    w.create<P_CAPA_XD>(x, y);
    w.create<P_PLAY>(x, y);
    w.create<P_MENU>(x, y);
    w.create<P_RESET>(x, y);
    w.create<P_PRATICE>(x, y);
    w.pauseAllSounds();
}

}  // namespace game
