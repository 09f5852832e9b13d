#include "core/O_CARGA_XD.h"

#include "core/sound_numbers.h"

namespace game {

void O_CARGA_XD::describe(eng::TypeBuilder<O_CARGA_XD>& b) {
    b.name("O_CARGA_XD").number(kNumber).sprite("S_CARGA_XD");
}

void O_CARGA_XD::onStep() {
    eng::World& w = world();
    stopEverySound(w);
    w.view().follow = id();
    gs(*this).velocidad = 0;
    animSpeed = 0;

    // The death and cube types belong to the level run; reached by name so
    // the freeze works in any room that holds them.
    const eng::TypeRegistry& types = eng::TypeRegistry::global();
    const eng::TypeId death = types.byName("O_MUERTE_01");
    if (death != eng::kNoType) w.destroyAll(death);

    // The cube touching the freeze is removed, with no death effect.
    const eng::TypeId cube = types.byName("P_BALL_NORMAL");
    if (cube != eng::kNoType) {
        if (eng::Instance* c = w.placeMeeting(*this, x, y, cube)) w.destroy(*c);
    }
}

}  // namespace game
