#include "level/O_PLAYER_CONTROL.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// 1 while the ground is below (any gravity but -1), -1 while it is above.
double groundSide(const GameState& s) { return s.gravedad[0] == -1 ? -1 : 1; }

// How far a mask sprite reaches up or down from its origin at scale 1, the
// larger of the two, so that a mirrored mask is covered too.
double maskReach(const eng::World& w, eng::SpriteId id) {
    const eng::SpriteInfo* m = w.spriteInfo(id);
    if (!m || !m->hasMask) return 0;
    return std::max(m->yorigin - m->maskTop, m->maskBottom - m->yorigin);
}

eng::SpriteId maskOfType(const eng::World& w, eng::TypeId type) {
    const eng::TypeInfo& t = eng::TypeRegistry::global().info(type);
    return w.sprite(t.mask.empty() ? t.sprite : t.mask);
}

// How far the mask reaches toward the ground now, and at the scale of its
// size, which the end step gives it: the larger. A turned mask grows with
// its scale about the origin, so its reach does too.
double groundReach(const O_PLAYER_CONTROL& m) {
    const eng::Instance::Box b = m.bbox();
    const double now = groundSide(gs(m)) > 0 ? b.bottom - m.y : m.y - b.top;
    const double scale = std::abs(m.yscale);
    if (!isKnownSize(m.tamano) || scale <= 0) return now;
    return std::max(now, now * m.tamano / scale);
}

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

std::optional<double> O_PLAYER_CONTROL::groundEdgeWithin(double d) const {
    const double side = groundSide(gs(*this));
    if (world().placeFree(*this, x, y + side * std::max(d, 1.0))) return std::nullopt;
    const eng::Instance::Box b = bbox();
    return side > 0 ? b.bottom : b.top;
}

void O_PLAYER_CONTROL::changeMode(O_ACT& portal, eng::TypeId target, ModeCode code) {
    eng::World& w = world();
    gs(w).play = static_cast<int>(code);
    portal.arm();
    if (target != eng::kNoType) {
        // With the ground within what the new mode may grow by, it keeps
        // this one's ground edge: made clear of the ground at the default
        // scale its create begins with (the ship tests a wall there), then
        // given its size's scale at once, which its end step would give it
        // only after it had moved onto the ground, and put down. A create
        // that places its mode itself (the dragon on its lane) is obeyed.
        const double side = groundSide(gs(w));
        const double reach = maskReach(w, maskOfType(w, target));
        const std::optional<double> edge = groundEdgeWithin(reach - groundReach(*this));
        const double madeY = edge ? *edge - side * reach : y;
        eng::Instance* made = w.create(target, x, madeY);
        if (edge && made && made->alive() && eng::realEquals(made->y, madeY) &&
            eng::TypeRegistry::global().isA(made->type(), eng::typeOf<O_PLAYER_CONTROL>())) {
            auto& m = static_cast<O_PLAYER_CONTROL&>(*made);
            if (isKnownSize(m.tamano)) {
                m.xscale = std::copysign(m.tamano, m.xscale);
                m.yscale = std::copysign(m.tamano, m.yscale);
            }
            const double madeAt = m.y;
            m.y = *edge - side * groundReach(m);
            // The spark its create made at its own position goes down with it.
            for (eng::Instance* spark : w.instancesOf(eng::typeOf<O_RAYITO_XD>())) {
                if (spark->serial() > m.serial()) spark->y += m.y - madeAt;
            }
        }
    }
    destroyAllNamed(w, {"O_WAVE_LINE"});
    w.destroy(*this);
}

void O_PLAYER_CONTROL::resize(double size) {
    const double before = groundReach(*this);
    tamano = size;
    const double grows = groundReach(*this) - before;
    if (grows > 0 && groundEdgeWithin(grows)) y -= groundSide(gs(*this)) * grows;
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
