/*
 * Holds the shared behaviour that the mode objects call from their own events, so that pull,
 * landing, teleport and layer removal follow one set of rules. The functions take the mode as an
 * argument and keep nothing of their own between calls except a cached type lookup. What must
 * outlast a mode or be seen by other objects goes into the game state.
 */
#include "modes/mode_rules.h"

#include <cstdint>
#include <vector>

#include "core/named_types.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "level/object294.h"

namespace game {

namespace {

constexpr double kDown = 270;
constexpr double kUp = 90;
// Contact moves of the landing, in px.
constexpr double kLandingDrop = 2;
constexpr double kLandingSettle = 5;

}  // namespace

void removeKillList(eng::World& w) {
    for (std::string_view n : kKillList) destroyAllNamed(w, {n});
}

bool sideTest(O_PLAYER_CONTROL& mode, double d) {
    if (!mode.blockAhead(d)) return false;
    mode.die();
    return true;
}

bool onSurface(const O_PLAYER_CONTROL& mode) {
    // Any gravity value but -1 counts as ground below here, whereas towardGround gives 0 for
    // values outside 1 and -1.
    const double dy = gs(mode).gravedad[0] == -1 ? -1 : 1;
    return !mode.world().placeFree(mode, mode.x, mode.y + dy);
}

bool freeBelow(const O_PLAYER_CONTROL& mode) { return mode.world().placeFree(mode, mode.x, mode.y + 1); }

void pullTowardGround(O_PLAYER_CONTROL& mode, double g) {
    mode.gravity = g;
    mode.gravityDirection = gs(mode).gravedad[0] == -1 ? kUp : kDown;
}

void pullAwayFromGround(O_PLAYER_CONTROL& mode, double g) {
    mode.gravity = g;
    mode.gravityDirection = gs(mode).gravedad[0] == -1 ? kDown : kUp;
}

int towardGround(const GameState& s) {
    if (s.gravedad[0] == 1) return 1;
    if (s.gravedad[0] == -1) return -1;
    return 0;
}

void carryFlame(O_PLAYER_CONTROL& mode) {
    static const NamedType kFlame{"O_FLAMITA_XD"};
    const eng::TypeId flame = kFlame.id();
    if (flame == eng::kNoType) return;
    for (eng::Instance* f : mode.world().instancesOf(flame)) {
        f->x = mode.x;
        f->y = mode.y;
    }
}

void publishSizeAndAngle(O_PLAYER_CONTROL& mode) {
    GameState& s = gs(mode);
    s.teni = mode.tamano;
    s.xang = mode.angle;
}

void refreshGravity(O_PLAYER_CONTROL& mode, double g) {
    // The test looks below even under gravity -1, so a mode held against a ceiling with free space
    // under it gets its pull renewed too.
    if (freeBelow(mode)) pullTowardGround(mode, g);
}

double runnerX(eng::World& w, double fallback) {
    object294* r = w.find<object294>();
    return r ? r->x : fallback;
}

void landOnBlock(O_PLAYER_CONTROL& mode) {
    eng::World& w = mode.world();
    GameState& s = gs(w);
    s.modo[1] = 1;
    s.modo[2] = 0;
    s.modo[0] = static_cast<int>(Flight::None);
    mode.x = runnerX(w, mode.x);
    // Only a mode moving down makes the first contact move, of up to 2 px. The second follows the
    // direction of motion, so the vertical speed is cleared after it.
    if (mode.vspeed() > 0) w.moveContactSolid(mode, kDown, kLandingDrop);
    w.moveContactSolid(mode, mode.direction(), kLandingSettle);
    mode.setVspeed(0);
}

void enterTeleport(O_PLAYER_CONTROL& mode, eng::Instance& entrance, ModeCode code) {
    eng::World& w = mode.world();
    createNamed(w, "TELEPORT_SYSTEM", mode.x, mode.y);
    w.destroy(entrance);
    w.destroy(mode);
    gs(w).telep = static_cast<int>(code);
}

void destroyOwnLayers(O_PLAYER_CONTROL& mode, eng::TypeId layerType) {
    if (layerType == eng::kNoType) return;
    eng::World& w = mode.world();
    // The first mode object made after this one, if any: every layer made
    // since belongs to a newer mode.
    std::uint64_t newer = UINT64_MAX;
    for (eng::Instance* m : w.instancesOf(eng::typeOf<O_PLAYER_CONTROL>())) {
        if (m != &mode && m->alive() && m->serial() > mode.serial() && m->serial() < newer) newer = m->serial();
    }
    // With no newer mode alive, every layer of the type can go.
    if (newer == UINT64_MAX) {
        w.destroyAll(layerType);
        return;
    }
    // If this mode has serial 40 and newer ones have 55 and 70, the bound is 55: layer 50 goes and
    // layer 56 stays.
    for (eng::Instance* layer : w.instancesOf(layerType)) {
        if (layer->alive() && layer->serial() < newer) w.destroy(*layer);
    }
}

}  // namespace game
