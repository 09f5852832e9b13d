#include "menus/O_SOUNDS_XD.h"

#include "core/O_MUSICA_MENUS.h"
#include "core/sound_numbers.h"

namespace game {

void O_SOUNDS_XD::describe(eng::TypeBuilder<O_SOUNDS_XD>& b) { b.name("O_SOUNDS_XD").sprite("S_SOUN"); }

void O_SOUNDS_XD::onStep() {
    // Frame 0 sound on, 1 muted; any other value keeps the picture.
    const eng::Value& v = gs(*this).sonido[0];
    animSpeed = 0;
    if (v == 0)
        frame = 0;
    else if (v == 1)
        frame = 1;
}

void O_SOUNDS_XD::act() {
    eng::World& w = world();
    GameState& s = gs(*this);
    const bool muting = s.sonido == 0;
    if (!muting && !(s.sonido == 1)) return;  // no such setting: leave it
    s.sonido = muting ? 1 : 0;
    w.destroyAll<O_MUSICA_MENUS>();
    if (muting) w.stopSound(kMenu_SC);
    w.create<O_MUSICA_MENUS>(0, 0);
}

}  // namespace game
