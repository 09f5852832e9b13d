/*
 * Sets scale, angle and animation speed afresh each step after following the cube, so a change
 * made to them elsewhere lasts only until the next step.
 */
#include "icons/object361.h"

#include "icons/O_CUBE_PRIMARIO.h"
#include "icons/three_layer_icon.h"

namespace game {

namespace {

constexpr double kScale = 0.5;

}  // namespace

void object361::describe(eng::TypeBuilder<object361>& t) { t.name("object361").sprite("S_ICONOS_3D_CUBO").depth(-100); }

void object361::onStep() {
    standOnFollowed(*this, cubeFollow());
    xscale = yscale = kScale;
    angle = 0;
    const eng::SpriteId sheet = world().sprite("S_ICONOS_3D_CUBO");
    // A missing sheet leaves the current sprite in place.
    if (sheet != eng::kNoSprite) setSprite(sheet);
    animSpeed = 1;
}

}  // namespace game
