#include "level/O_PLAYER_CONTROL.h"

#include <array>

#include "core/named_types.h"
#include "effects/O_FONDOS_ANIMADOS.h"
#include "effects/O_RAYITO_XD.h"
#include "effects/O_RESPLANDOR_XD.h"
#include "effects/mirror_fold.h"
#include "level/O_ACT.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "level/O_CAMBIO_FONDO.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "level/O_PELIGRO_01.h"
#include "level/O_PELIGRO_02.h"
#include "level/O_PORTAL_DERECHA.h"
#include "level/O_PORTAL_GRAVEDAD_INVERSA.h"
#include "level/O_PORTAL_GRAVEDAD_NORMAL.h"
#include "level/O_PORTAL_IZQUIERDA.h"
#include "level/O_QUITA_JUGADOR.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/level_pieces.h"
#include "level/pause/O_PAUSE.h"

namespace game {

namespace {

// The block test of the end step looks this far ahead.
constexpr double kEndStepAhead = 10;

struct SizeScale {
    double size, scale;
};
constexpr std::array<SizeScale, 4> kMaskScales{{{0.25, 0.22}, {0.5, 0.45}, {0.75, 0.7}, {1, 0.95}}};

}  // namespace

void O_PLAYER_CONTROL::describe(eng::TypeBuilder<O_PLAYER_CONTROL>& t) {
    t.name("O_PLAYER_CONTROL").sprite("S_MASCARA_JUGADOR").visible(false);
    t.collision(&O_PLAYER_CONTROL::onBlock);
    t.collision(&O_PLAYER_CONTROL::onHazard01);
    t.collision(&O_PLAYER_CONTROL::onHazard02);
    t.collision(&O_PLAYER_CONTROL::onRemover);
    t.collision(&O_PLAYER_CONTROL::onBackgroundTrigger);
    t.collision(&O_PLAYER_CONTROL::onGravityNormal);
    t.collision(&O_PLAYER_CONTROL::onGravityInverse);
    t.collision(&O_PLAYER_CONTROL::onLeftPortal);
    t.collision(&O_PLAYER_CONTROL::onRightPortal);
    t.collision(&O_PLAYER_CONTROL::onTeleport);
    describePieceHandlers(t);
}

void O_PLAYER_CONTROL::onCreate() {
    eng::World& w = world();
    w.create<O_RESPLANDOR_XD>(0, 0);
    w.create<O_RAYITO_XD>(x, y);
    tamano = kNormalSize;
    applyMaskScale();
    angle = 0;
}

void O_PLAYER_CONTROL::onDestroy() { destroyAllNamed(world(), {"O_FLAMITA_XD"}); }

void O_PLAYER_CONTROL::onAlarm(int) {}

void O_PLAYER_CONTROL::onKeyReleased(eng::Key k) {
    eng::World& w = world();
    if (!w.dev()) return;
    if (k == eng::keyFromLetter('p')) {
        w.gotoPreviousRoom();
    } else if (k == eng::keyFromLetter('n')) {
        w.gotoNextRoom();
    } else if (k == eng::keyFromLetter('a')) {
        w.create<O_GG>(x, y);
        w.destroy(*this);
        w.destroyAll<O_PAUSE>();
    }
}

void O_PLAYER_CONTROL::onOutsideRoom() { world().create<O_GG>(x, y); }

void O_PLAYER_CONTROL::onEndStep() {
    if (isKnownSize(tamano)) {
        xscale = yscale = tamano;
        angle = 0;
    }
    if (blockAhead(kEndStepAhead)) {
        die();
        return;
    }
    if (auto v = signedRunSpeed(gs(*this))) setHspeed(*v);
}

void O_PLAYER_CONTROL::onDrawBegin() { drawMirrorFold(world()); }

void O_PLAYER_CONTROL::onBlock(O_BLOQUE_SOLIDO&) {
    eng::World& w = world();
    GameState& s = gs(w);
    alpha = 1;
    s.modo[2] = 0;
    s.modo[1] = 1;
    s.modo[0] = static_cast<int>(Flight::None);
    w.moveContactSolid(*this, direction());
    setVspeed(0);
    // Side hit: only when resting on something and pressed against a block.
    const bool restingOnSolid = !w.placeFree(*this, x, y + 1);
    if (restingOnSolid && blockAhead(1)) die();
}

void O_PLAYER_CONTROL::onRemover(O_QUITA_JUGADOR&) { world().destroy(*this); }

void O_PLAYER_CONTROL::onBackgroundTrigger(O_CAMBIO_FONDO& trigger) {
    eng::World& w = world();
    w.destroy(trigger);
    repickAnimatedBackgrounds(w);
}

void O_PLAYER_CONTROL::onGravityNormal(O_PORTAL_GRAVEDAD_NORMAL& portal) {
    if (!portal.ready()) return;
    eng::World& w = world();
    GameState& s = gs(w);
    w.create<O_RESPLANDOR_XD>(w.view().x, w.view().y);
    s.modo[0] = static_cast<int>(Flight::None);
    s.gravedad = 1;
    portal.arm();
}

void O_PLAYER_CONTROL::onGravityInverse(O_PORTAL_GRAVEDAD_INVERSA& portal) {
    if (!portal.ready()) return;
    eng::World& w = world();
    GameState& s = gs(w);
    w.create<O_RESPLANDOR_XD>(w.view().x, w.view().y);
    s.modo[0] = static_cast<int>(Flight::None);
    s.gravedad = -1;
    portal.arm();
}

void O_PLAYER_CONTROL::onLeftPortal(O_PORTAL_IZQUIERDA& portal) {
    if (!portal.ready()) return;
    gs(*this).dimension = 1;
    portal.arm();
}

void O_PLAYER_CONTROL::onRightPortal(O_PORTAL_DERECHA& portal) {
    if (!portal.ready()) return;
    gs(*this).dimension = 0;
    portal.arm();
}

void O_PLAYER_CONTROL::die() {
    eng::World& w = world();
    const double px = x, py = y;
    w.destroy(*this);
    w.create<O_MUERTE_01>(px, py);
}

bool O_PLAYER_CONTROL::blockAhead(double d) const {
    const double ahead = gs(*this).dimension[0] == 1 ? -d : d;
    return world().placeMeeting(*this, x + ahead, y, eng::typeOf<O_BLOQUE_SOLIDO>()) != nullptr;
}

void O_PLAYER_CONTROL::changeMode(O_ACT& portal, eng::TypeId target, ModeCode code) {
    eng::World& w = world();
    gs(w).play = static_cast<int>(code);
    portal.arm();
    if (target != eng::kNoType) w.create(target, x, y);
    destroyAllNamed(w, {"O_WAVE_LINE"});
    w.destroy(*this);
}

bool maskScaleFor(double size, double& scale) {
    for (const SizeScale& r : kMaskScales) {
        if (eng::realEquals(size, r.size)) {
            scale = r.scale;
            return true;
        }
    }
    return false;
}

bool isKnownSize(double size) {
    double unused = 0;
    return maskScaleFor(size, unused);
}

void O_PLAYER_CONTROL::applyMaskScale() {
    double s = 0;
    if (maskScaleFor(tamano, s)) xscale = yscale = s;
}

}  // namespace game
