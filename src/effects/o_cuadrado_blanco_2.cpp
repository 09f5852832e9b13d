/*
 * Describes the type's name, sprite and depth; TrailSquare is its parent.
 */
#include "effects/o_cuadrado_blanco_2.h"

namespace game {

void o_cuadrado_blanco_2::describe(eng::TypeBuilder<o_cuadrado_blanco_2>& t) {
    t.name("o_cuadrado_blanco_2").sprite("S_CUADRADO_BLANCO").depth(-5);
}

}  // namespace game
