#include "core/O_MUSICA_VAOULT.h"

#include "core/sound_numbers.h"

namespace game {

void O_MUSICA_VAOULT::describe(eng::TypeBuilder<O_MUSICA_VAOULT>& b) { b.name("O_MUSICA_VAOULT").visible(false); }

void O_MUSICA_VAOULT::onCreate() {
    eng::World& w = world();
    w.showCursor(true);
    // Stopping its own tune here makes every entry start it from the beginning.
    w.stopSound(kVAULT);
    stopTracks(w, kLastVaultListTrack);
}

void O_MUSICA_VAOULT::onStep() {
    eng::World& w = world();
    if (gs(*this).sonido == 0) {
        stopIfPlaying(w, kMenu_SC);
        stopTracks(w, kLastVaultListTrack);
        if (!w.isSoundPlaying(kVAULT)) w.loopSound(kVAULT);
    } else {
        stopEverySound(w, kLastVaultListTrack);
    }
}

}  // namespace game
