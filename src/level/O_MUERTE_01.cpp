#include "level/O_MUERTE_01.h"

#include <cmath>
#include <cstdio>

#include "core/named_types.h"
#include "core/sound_numbers.h"
#include "level/CONTROL_ROOM.h"
#include "level/O_GG.h"
#include "level/interstitial.h"

namespace game {

namespace {

constexpr int kDeathEffects = 16;
enum class Sound : int { On = 0, Muted = 1 };

// The vault music and every level track, in the order they are stopped.
constexpr int kStoppedAtDeath[] = {kCancion_02, kVAULT,      kCancion_03, kCancion_04, ksound14,
                                   kCancion_05, kCancion_06, kCancion_07, kCancion_09, kCancion_01};

}  // namespace

std::string deathEffectSprite(const eng::Value& deathxd) {
    if (!deathxd.isReal()) return {};
    const double n = std::round(deathxd.real());
    if (!(deathxd == n) || n < 1 || n > kDeathEffects) return {};
    char name[16];
    std::snprintf(name, sizeof name, "S_MUERTE_%02d", static_cast<int>(n));
    return name;
}

void O_MUERTE_01::describe(eng::TypeBuilder<O_MUERTE_01>& t) {
    t.name("O_MUERTE_01").sprite("S_MUERTE_01").depth(-200);
}

void O_MUERTE_01::onCreate() {
    eng::World& w = world();
    GameState& s = gs(w);
    for (int n : kStoppedAtDeath) w.stopSound(n);

    const std::string effect = deathEffectSprite(s.deathxd[0]);
    if (!effect.empty()) {
        const eng::SpriteId id = w.sprite(effect);
        if (id != eng::kNoSprite) setSprite(id);
    }
    frame = 0;
    animSpeed = kEffectSpeed;
    alarm[kRestartTimer] = kRestartSteps;
    bornStep = w.stepCount();

    s.velocidad = 0;
    // The room's first background stops scrolling sideways with the run.
    if (auto bg = w.backgroundSpeed(0)) w.setBackgroundSpeed(0, 0, bg->vspeed);

    w.destroyAll<CONTROL_ROOM>();
    destroyAllNamed(w, {"O_FLAMITA_XD", "O_WAVE_LINE"});
    destroyAllNamed(
        w, {"O_CUBE_PRIMARIO",    "O_CUBE_SECUNDARIO", "O_NAVE_PRIMARIA",   "O_NAVE_SECUNDARIA",   "O_CUBE_NAVE_XD",
            "O_CUBE_NAVE_01",     "O_WAVE_PRIMARIO",   "O_WAVE_SECUNDARIO", "O_BALL_FAKE_01",      "O_BALL_FAKE_02",
            "O_UFO_PRIMARIO",     "O_UFO_SECUNDARIO",  "O_CUBE_UFO_01",     "O_CUBE_UFO_XD",       "O_SWING_PRIMARIO",
            "O_SWING_SECUNDARIO", "O_SWING_FLAMITA",   "O_SPIDER_PRIMARIO", "S_SPIDER_SECUNDARIO", "O_ROBOT_PRIMARIO",
            "O_ROBOT_SECU"});
    w.destroyAll<O_GG>();
    destroyAllNamed(w, {"P_BALL_NORMAL"});

    // Practice runs (never switched on) count no deaths.
    if (!(s.practixd[0] == 1)) {
        s.anuncios = s.anuncios.real() + 1;
        if (s.anuncios.real() > kDeathsPerAdvert - 1) {
            requestInterstitial(w);
            s.anuncios = 0;
        }
    }

    if (s.sonido[0] == static_cast<int>(Sound::On)) {
        w.playSound(kSOUND_MUERTE);
    } else if (s.sonido[0] == static_cast<int>(Sound::Muted)) {
        w.stopSound(kSOUND_MUERTE);
    }
}

void O_MUERTE_01::onStep() {
    // A death in the begin step (the cube's side test) comes before the
    // timers of its own step, which would count one step of the wait at
    // once; the restart comes 59 steps after the death in every phase.
    if (world().stepCount() == bornStep && alarm[kRestartTimer] == kRestartSteps - 1) {
        alarm[kRestartTimer] = kRestartSteps;
    }
}

void O_MUERTE_01::onAlarm(int n) {
    if (n == kRestartTimer) world().restartRoom();
}

void O_MUERTE_01::onAnimationEnd() {
    const eng::SpriteId empty = world().sprite("S_VACIO");
    if (empty != eng::kNoSprite) setSprite(empty);
    frame = 0;
    animSpeed = 0;
}

}  // namespace game
