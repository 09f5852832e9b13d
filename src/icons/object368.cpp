/*
 * Clears the cube's layers in every step rather than once, so cube layers made after this skin are
 * removed too, then follows the ship and resets scale and angle.
 */
#include "icons/object368.h"

#include "icons/O_CUBE_PRIMARIO.h"
#include "icons/O_CUBE_SECUNDARIO.h"
#include "icons/ship_layers.h"
#include "icons/three_layer_icon.h"

namespace game {

namespace {

constexpr double kScale = 0.4;

}  // namespace

void object368::describe(eng::TypeBuilder<object368>& t) { t.name("object368").sprite("S_ICONOS_3D_NAVE").depth(-100); }

void object368::onStep() {
    eng::World& w = world();
    w.destroyAll<O_CUBE_SECUNDARIO>();
    w.destroyAll<O_CUBE_PRIMARIO>();
    standOnFollowed(*this, shipFollow());
    xscale = yscale = kScale;
    angle = 0;
}

}  // namespace game
