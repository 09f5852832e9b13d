/*
 * Tints two tile layers at creation, then shifts the far layer on each step of play style 1. It
 * follows the runner in every style.
 */
#include "effects/O_TILES_FONDOS.h"

#include "effects/O_TILES_TEMATICOS.h"
#include "effects/palettes.h"
#include "effects/tile_depths.h"

namespace game {

void O_TILES_FONDOS::describe(eng::TypeBuilder<O_TILES_FONDOS>& t) { t.name("O_TILES_FONDOS").visible(false); }

void O_TILES_FONDOS::onCreate() {
    GameState& s = gs(*this);
    if (auto c = iconPaletteColour(s.color[1])) world().setTileLayerBlend(depthOf(TileDepth::PlayerColour1), *c);
    if (auto c = iconPaletteColour(s.color[2])) world().setTileLayerBlend(depthOf(TileDepth::PlayerColour2), *c);
}

void O_TILES_FONDOS::onStep() {
    GameState& s = gs(*this);
    if (s.juego == 1) {
        // At speed 10 to the right, cosaxd is -10 and the layer shifts by +3. An unknown speed or
        // direction reuses the last cosaxd, which starts at 0.
        if (std::optional<double> speed = runSpeed(s.velocidad[0])) {
            if (s.dimension == 0)
                cosaxd = -*speed;
            else if (s.dimension == 1)
                cosaxd = *speed;
        }
        world().shiftTileLayer(depthOf(TileDepth::Far), -kParallaxShare * cosaxd, y);
    }
    followRunner(*this);
}

}  // namespace game
