#include "core/O_MUSICA_KALVORIN.h"

#include "core/sound_numbers.h"

namespace game {

void O_MUSICA_KALVORIN::describe(eng::TypeBuilder<O_MUSICA_KALVORIN>& b) { b.name("O_MUSICA_KALVORIN").visible(false); }

void O_MUSICA_KALVORIN::onCreate() {
    eng::World& w = world();
    GameState& s = gs(*this);
    if (s.sonido == 0) {
        w.stopSound(kVAULT);
        stopTracks(w);
        const int track = trackFor(s.musicakalvorin[0]);
        if (track >= 0) w.playSound(track);
        w.destroy(*this);
    } else {
        stopEverySound(w);
    }
}

void O_MUSICA_KALVORIN::onRoomStart() {
    // Only a muted instance made before its room started is still here.
    stopEverySound(world());
    world().destroy(*this);
}

}  // namespace game
