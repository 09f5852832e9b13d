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

    // The death type belongs to the level run; reached by name so the freeze
    // works in any room that holds it.
    const eng::TypeId death = eng::TypeRegistry::global().byName("O_MUERTE_01");
    if (death != eng::kNoType) w.destroyAll(death);
}

void O_CARGA_XD::onCube(eng::Instance& cube) { world().destroy(cube); }

}  // namespace game
