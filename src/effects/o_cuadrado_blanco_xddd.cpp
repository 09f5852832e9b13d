/*
 * Describes the type's name, sprite and depth; TrailSquare is its parent.
 */
#include "effects/o_cuadrado_blanco_xddd.h"

namespace game {

void o_cuadrado_blanco_xddd::describe(eng::TypeBuilder<o_cuadrado_blanco_xddd>& t) {
    t.name("o_cuadrado_blanco_xddd").sprite("S_CUADRADO_BLANCO").depth(-5);
}

}  // namespace game
