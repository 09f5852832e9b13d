/*
 * Describes the type; its motion, tint and lifetime come from ViewSquare.
 */
#include "effects/particula_view_xdd2.h"

namespace game {

void particula_view_xdd2::describe(eng::TypeBuilder<particula_view_xdd2>& t) {
    t.name("particula_view_xdd2").sprite("S_CUADRADO_BLANCO").depth(-4);
}

}  // namespace game
