/*
 * Runs layer 2 of the cube's icon and the lifetime of layer 3. Like layer 1 it follows in each
 * step event and finishes its look in the end step.
 */
#include "icons/O_CUBE_SECUNDARIO.h"

#include "icons/O_CUBE_PRIMARIO.h"
#include "icons/O_CUBE_TERCERO.h"

namespace game {

void O_CUBE_SECUNDARIO::describe(eng::TypeBuilder<O_CUBE_SECUNDARIO>& t) {
    t.name("O_CUBE_SECUNDARIO").sprite("S_ICONOS_CUBO_2").depth(-101);
}

void O_CUBE_SECUNDARIO::onCreate() {
    xscale = yscale = 0;
    followStep(*this, size, cubeFollow());
    // Made after the follow step, so layer 3 starts from this layer's current place.
    world().create<O_CUBE_TERCERO>(x, y);
}

// Removal goes by type, not by which layer 2 made the instance.
void O_CUBE_SECUNDARIO::onDestroy() { world().destroyAll<O_CUBE_TERCERO>(); }

void O_CUBE_SECUNDARIO::onBeginStep() { followStep(*this, size, cubeFollow()); }
void O_CUBE_SECUNDARIO::onStep() { followStep(*this, size, cubeFollow()); }

void O_CUBE_SECUNDARIO::onEndStep() {
    followStep(*this, size, cubeFollow());
    tintLayer(*this, LayerTint::Colour2);
    selectFrame(*this, "S_ICONOS_CUBO_2", gs(*this).cuadrado[0], kLastCubeIcon);
    transformLayer(*this, size, 1, Mirror::None);
}

}  // namespace game
