#include "effects/O_TILES_TEMATICOS.h"

#include <array>
#include <cstdint>
#include <optional>

#include "effects/runner.h"
#include "effects/tile_depths.h"

namespace game {

namespace {
// The colour triggers' colours, entries 1 to 12 (engine colours).
constexpr std::array<std::uint32_t, 12> kLevelColourTable{
    16777215, 8421504, 255, 16711680, 32768, 16711935, 8388736, 65535, 128, 16776960, 65280, 16664941,
};

std::optional<std::uint32_t> levelColour(const eng::Value& c) {
    for (std::size_t i = 0; i < kLevelColourTable.size(); ++i) {
        if (c == static_cast<double>(i + 1)) return kLevelColourTable[i];
    }
    return std::nullopt;
}
}  // namespace

void O_TILES_TEMATICOS::describe(eng::TypeBuilder<O_TILES_TEMATICOS>& t) { t.name("O_TILES_TEMATICOS").visible(false); }

void O_TILES_TEMATICOS::onStep() { followRunner(*this); }

void tintLevelColourLayers(eng::World& w, const eng::Value& c) {
    const std::optional<std::uint32_t> colour = levelColour(c);
    if (!colour) return;
    for (TileDepth d : {TileDepth::LevelColourMid, TileDepth::Far, TileDepth::LevelColourNear}) {
        w.forEach<O_TILES_TEMATICOS>([&](O_TILES_TEMATICOS&) { w.setTileLayerBlend(depthOf(d), *colour); });
    }
}

void followRunner(eng::Instance& self) {
    if (const eng::Instance* r = runner(self.world())) self.x = r->x;
}

}  // namespace game
