#include "core/O_MUSICA_MENUS.h"

#include "core/sound_numbers.h"

namespace game {

void O_MUSICA_MENUS::describe(eng::TypeBuilder<O_MUSICA_MENUS>& b) { b.name("O_MUSICA_MENUS").visible(false); }

void O_MUSICA_MENUS::onCreate() {
    eng::World& w = world();
    w.showCursor(true);
    stopIfPlaying(w, kVAULT);
    stopTracks(w);
}

void O_MUSICA_MENUS::onStep() {
    eng::World& w = world();
    if (gs(*this).sonido == 0) {
        stopIfPlaying(w, kVAULT);
        stopTracks(w);
        // Played once, so it starts again in the first step it is found ended.
        if (!w.isSoundPlaying(kMenu_SC)) w.playSound(kMenu_SC);
    } else {
        stopEverySound(w);
    }
}

}  // namespace game
