/*
 * Keeps the handle on the runner and tints three tile layers with one level colour.
 */
#include "effects/O_TILES_TEMATICOS.h"

#include "effects/level_colours.h"
#include "effects/runner.h"
#include "effects/tile_depths.h"

namespace game {

void O_TILES_TEMATICOS::describe(eng::TypeBuilder<O_TILES_TEMATICOS>& t) { t.name("O_TILES_TEMATICOS").visible(false); }

void O_TILES_TEMATICOS::onStep() { followRunner(*this); }

void tintLevelColourLayers(eng::World& w, const eng::Value& c) {
    const std::optional<std::uint32_t> colour = levelColour(c);
    if (!colour) return;
    for (TileDepth d : {TileDepth::LevelColourMid, TileDepth::Far, TileDepth::LevelColourNear}) {
        // The handle serves only as a condition: the blend is set once per active handle, and
        // several handles just repeat the same value.
        w.forEach<O_TILES_TEMATICOS>([&](O_TILES_TEMATICOS&) { w.setTileLayerBlend(depthOf(d), *colour); });
    }
}

// Changes x only; without a runner, self stays where it is.
void followRunner(eng::Instance& self) {
    if (const eng::Instance* r = runner(self.world())) self.x = r->x;
}

}  // namespace game
