/*
 * Describes the type; motion, tint and lifetime come from ViewSquare.
 */
#include "effects/particula_view_xdd.h"

namespace game {

void particula_view_xdd::describe(eng::TypeBuilder<particula_view_xdd>& t) {
    t.name("particula_view_xdd").sprite("S_CUADRADO_BLANCO").depth(-4);
}

}  // namespace game
