#include "level/practice/O_MUSICA_PRACTICA.h"

#include "core/O_MUSICA_KALVORIN.h"
#include "core/sound_numbers.h"
#include "level/O_GG.h"

namespace game {

void O_MUSICA_PRACTICA::onStep() {
    eng::World& w = world();
    w.destroyAll<O_MUSICA_KALVORIN>();
    stopIfPlaying(w, kSOUND_MUERTE);
    stopIfPlaying(w, kMenu_SC);
    // Started while it is not playing, as the menu music does, so it starts
    // once and is never cut off and restarted.
    if (gs(w).sonido == 0 && !w.isSoundPlaying(kPRACTICE)) w.loopSound(kPRACTICE);
}

void O_MUSICA_PRACTICA::onDestroy() {
    world().create<O_GG>(x, y);
    gs(*this).practixd = 0;
}

}  // namespace game
