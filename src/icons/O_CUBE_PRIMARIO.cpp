/*
 * Runs layer 1 of the cube's icon. The follow step is repeated in all three step events, and only
 * the end step then tints, picks the frame and transforms.
 */
#include "icons/O_CUBE_PRIMARIO.h"

namespace game {

void O_CUBE_PRIMARIO::describe(eng::TypeBuilder<O_CUBE_PRIMARIO>& t) {
    t.name("O_CUBE_PRIMARIO").sprite("S_ICONOS_CUBO").depth(-100);
}

void O_CUBE_PRIMARIO::onCreate() {
    size.tamano = kUnmatchedSize;
    standOnFollowed(*this, cubeFollow());
    transformLayer(*this, size, 1, Mirror::None);
}

void O_CUBE_PRIMARIO::onBeginStep() { followStep(*this, size, cubeFollow()); }
void O_CUBE_PRIMARIO::onStep() { followStep(*this, size, cubeFollow()); }

void O_CUBE_PRIMARIO::onEndStep() {
    followStep(*this, size, cubeFollow());
    tintLayer(*this, LayerTint::Colour1);
    // All three cube layers pass the same choice and limit, so their pictures belong to one icon.
    selectFrame(*this, "S_ICONOS_CUBO", gs(*this).cuadrado[0], kLastCubeIcon);
    transformLayer(*this, size, 1, Mirror::None);
}

}  // namespace game
