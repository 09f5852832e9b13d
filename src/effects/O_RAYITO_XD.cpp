/*
 * Lives for one run of its animation, or not at all in low detail.
 */
#include "effects/O_RAYITO_XD.h"

#include "effects/effect_palette.h"

namespace game {

void O_RAYITO_XD::describe(eng::TypeBuilder<O_RAYITO_XD>& t) { t.name("O_RAYITO_XD").sprite("S_RAYITO_XD").depth(-15); }

void O_RAYITO_XD::onCreate() {
    GameState& s = gs(*this);
    if (s.pobre == 1) {
        world().destroy(*this);
        return;
    }
    // A colour without a palette entry keeps the blend; alpha is set either way.
    if (auto c = effectPaletteColour(s.color[0])) blend = *c;
    alpha = 1;
}

void O_RAYITO_XD::onAnimationEnd() { world().destroy(*this); }

}  // namespace game
