/*
 * Shows a sprite until a step finds `ya` at 1.
 */
#include "core/Carga_Especial.h"

namespace game {

void Carga_Especial::describe(eng::TypeBuilder<Carga_Especial>& b) {
    b.name("Carga_Especial").sprite("S_CARGA_ESPECIAL");
}

void Carga_Especial::onStep() {
    // Any other value, not just 0, keeps it.
    if (gs(*this).ya == 1) world().destroy(*this);
}

}  // namespace game
