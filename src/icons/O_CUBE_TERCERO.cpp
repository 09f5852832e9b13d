/*
 * Runs layer 3 of the cube's icon with the same follow, frame and transform order as the layers
 * below, but without the tint call.
 */
#include "icons/O_CUBE_TERCERO.h"

#include "icons/O_CUBE_PRIMARIO.h"

namespace game {

void O_CUBE_TERCERO::describe(eng::TypeBuilder<O_CUBE_TERCERO>& t) {
    t.name("O_CUBE_TERCERO").sprite("S_ICONOS_CUBO_3").depth(-102);
}

void O_CUBE_TERCERO::onCreate() {
    // Scale 0 draws nothing, so the layer starts out unseen.
    xscale = yscale = 0;
    followStep(*this, size, cubeFollow());
}

void O_CUBE_TERCERO::onBeginStep() { followStep(*this, size, cubeFollow()); }
void O_CUBE_TERCERO::onStep() { followStep(*this, size, cubeFollow()); }

void O_CUBE_TERCERO::onEndStep() {
    followStep(*this, size, cubeFollow());
    selectFrame(*this, "S_ICONOS_CUBO_3", gs(*this).cuadrado[0], kLastCubeIcon);
    transformLayer(*this, size, 1, Mirror::None);
}

}  // namespace game
