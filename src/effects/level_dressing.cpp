#include "effects/level_dressing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "effects/O_TILES_FONDOS.h"
#include "effects/tile_depths.h"

namespace game {

namespace {

constexpr double kCell = 64;     // the level grid
constexpr double kFarScale = 2;  // far tiles are drawn at 128 px
constexpr double kFarCell = kCell * kFarScale;
constexpr double kViewMargin = 2048;  // past either end, for zoomed-out views
constexpr double kBackgroundScale = 2.1;

// The room's own colours of the level-colour layers, shown until the first
// colour trigger (engine colours): deep blue far, blue mid, bright cyan near.
constexpr std::uint32_t kFarColour = 0x803820;   // #203880
constexpr std::uint32_t kMidColour = 0xB04828;   // #2848B0
constexpr std::uint32_t kNearColour = 0xFFC840;  // #40C8FF

// Frames of the tile sets (see the sprite generator's tiles.cpp).
enum FarFrame : int { kFarGrid = 0, kFarTowerTop = 2, kFarBlock = 3, kFarArc = 6 };
enum DetailFrame : int { kDottedLine = 3 };
enum AccentFrame : int { kBar = 2, kStripLight = 8, kLightWash = 9 };

using Cell = std::pair<long, long>;  // column, row

// A small integer hash: the skyline's variety without a random source.
std::uint32_t mix(long a, long b = 0) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ static_cast<std::uint32_t>(b) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

bool isOneCellBlock(const eng::PlacedInstance& p) {
    return p.type == "O_BLOQUE_SOLIDO" && std::lround(std::abs(p.xscale)) <= 1 && std::lround(std::abs(p.yscale)) <= 1;
}

// The cells the solid blocks fill: in order by column, then row, each once;
// and a byte for each cell of the box they span, since the dressing asks
// about several neighbours of every cell.
class SolidCells {
public:
    explicit SolidCells(const eng::RoomData& room) {
        for (const eng::PlacedInstance& p : room.instances) {
            if (p.type != "O_BLOQUE_SOLIDO") continue;
            const long c0 = std::lround(std::floor(p.x / kCell));
            const long r0 = std::lround(std::floor(p.y / kCell));
            const long w = std::max(1L, std::lround(std::abs(p.xscale)));
            const long h = std::max(1L, std::lround(std::abs(p.yscale)));
            for (long c = 0; c < w; ++c)
                for (long r = 0; r < h; ++r) cells_.push_back({c0 + c, r0 + r});
        }
        std::sort(cells_.begin(), cells_.end());
        cells_.erase(std::unique(cells_.begin(), cells_.end()), cells_.end());
        if (cells_.empty()) return;
        c0_ = cells_.front().first;
        cols_ = cells_.back().first - c0_ + 1;
        const auto [low, high] = std::minmax_element(cells_.begin(), cells_.end(),
                                                     [](const Cell& a, const Cell& b) { return a.second < b.second; });
        r0_ = low->second;
        rows_ = high->second - r0_ + 1;
        grid_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), 0);
        for (const auto& [c, r] : cells_) grid_[index(c, r)] = 1;
    }
    const std::vector<Cell>& inOrder() const { return cells_; }
    bool has(long c, long r) const {
        return c >= c0_ && c < c0_ + cols_ && r >= r0_ && r < r0_ + rows_ && grid_[index(c, r)] != 0;
    }

private:
    std::size_t index(long c, long r) const { return static_cast<std::size_t>((c - c0_) * rows_ + (r - r0_)); }
    std::vector<Cell> cells_;
    long c0_ = 0, r0_ = 0, cols_ = 0, rows_ = 0;
    std::vector<std::uint8_t> grid_;
};

eng::TileLayer emptyLayer(TileDepth d, std::uint32_t ownColour = eng::kWhite) {
    eng::TileLayer l;
    l.depth = depthOf(d);
    l.blend = ownColour;
    return l;
}

// Puts `l` into the room in place of any layer at its depth.
void install(eng::RoomData& room, eng::TileLayer l) {
    std::erase_if(room.tileLayers, [&](const eng::TileLayer& o) { return o.depth == l.depth; });
    room.tileLayers.push_back(std::move(l));
}

void put(eng::TileLayer& l, const char* sprite, int frame, double x, double y, double scale = 1) {
    l.tiles.push_back({sprite, frame, x, y, scale, scale});
}

// The far layer: a skyline of towers on the room's floor and a sparse grid
// with a few big rings above it, wide enough for the parallax to slide over.
void farLayer(const eng::RoomData& room, eng::TileLayer& far) {
    const double slide = kParallaxShare * room.width;
    const long first = std::lround(std::floor((-slide - kViewMargin) / kFarCell));
    const long last = std::lround(std::ceil((room.width + slide + kViewMargin) / kFarCell));
    const long rows = std::max(1L, std::lround(std::ceil(room.height / kFarCell)));
    for (long c = first; c <= last; ++c) {
        const std::uint32_t h = mix(c);
        // A low skyline: half the columns stand empty, the rest one or two high.
        const long tower = (h % 2 == 0) ? 0 : static_cast<long>(1 + (h >> 8) % 2);
        for (long r = 0; r < rows; ++r) {
            const double x = static_cast<double>(c) * kFarCell;
            const double y = room.height - static_cast<double>(r + 1) * kFarCell;
            if (r < tower) {
                put(far, "S_TILES_FONDO", r + 1 == tower ? kFarTowerTop : kFarBlock, x, y, kFarScale);
            } else if (r > tower + 1 && mix(c, r) % 11 == 0) {
                put(far, "S_TILES_FONDO", kFarGrid, x, y, kFarScale);
            }
        }
        // A ring of four quarters now and then, high up.
        if (c % 2 == 0 && mix(c, 99) % 13 == 0 && rows > 4) {
            const double x = static_cast<double>(c) * kFarCell, y = kFarCell / 2;
            for (int q = 0; q < 4; ++q)
                put(far, "S_TILES_FONDO", kFarArc + q, x + (q % 2) * kFarCell, y + (q / 2) * kFarCell, kFarScale);
        }
    }
}

// Each one-cell block shows the face for its solid neighbours, so that a
// mass of blocks draws as one shape with its open sides rimmed. Beyond the
// room counts as solid: the floor and the ceiling run on past its ends.
void pickBlockFaces(eng::RoomData& room, const SolidCells& solid) {
    const long columns = std::lround(std::ceil(room.width / kCell));
    const long rows = std::lround(std::ceil(room.height / kCell));
    const auto solidAt = [&](long c, long r) { return c < 0 || r < 0 || c >= columns || r >= rows || solid.has(c, r); };
    for (eng::PlacedInstance& p : room.instances) {
        if (!isOneCellBlock(p)) continue;
        const long c = std::lround(std::floor(p.x / kCell)), r = std::lround(std::floor(p.y / kCell));
        p.frame = (solidAt(c, r - 1) ? kSolidAbove : 0) | (solidAt(c + 1, r) ? kSolidRight : 0) |
                  (solidAt(c, r + 1) ? kSolidBelow : 0) | (solidAt(c - 1, r) ? kSolidLeft : 0);
    }
}

}  // namespace

void dressLevelRoom(eng::RoomData& room) {
    const SolidCells solid(room);
    const auto empty = [&](long c, long r) { return !solid.has(c, r); };

    eng::TileLayer far = emptyLayer(TileDepth::Far, kFarColour);
    eng::TileLayer mid = emptyLayer(TileDepth::LevelColourMid, kMidColour);
    eng::TileLayer colour2 = emptyLayer(TileDepth::PlayerColour2);
    eng::TileLayer colour1 = emptyLayer(TileDepth::PlayerColour1);
    eng::TileLayer details = emptyLayer(TileDepth::LevelColourNear, kNearColour);
    farLayer(room, far);

    for (const auto& [c, r] : solid.inOrder()) {
        const double x = static_cast<double>(c) * kCell;
        if (empty(c, r - 1)) {
            // A floor surface: only small marks in the lane the player runs
            // in, so that nothing there reads as a piece.
            const double above = static_cast<double>(r - 1) * kCell;
            if (c % 8 == 5) put(details, "S_TILES_DETALLE", kDottedLine, x, above);
            // Faint outlines well above it, at mid distance.
            if (c % 5 == 1 && empty(c, r - 4) && empty(c, r - 5))
                put(mid, "S_TILES_FONDO", kFarGrid, x, above - 3 * kCell);
        }
        if (empty(c, r + 1)) {
            // A ceiling surface: lights in the player's colours lie flat
            // under it, nothing round or pointed that could pass for a piece.
            const double below = static_cast<double>(r + 1) * kCell;
            if (c % 4 == 1) put(colour1, "S_TILES_COLOR_1", kBar, x, below - kCell / 2);
            if (c % 4 == 3) {
                put(colour2, "S_TILES_COLOR_2", kStripLight, x, below);
                put(colour2, "S_TILES_COLOR_2", kLightWash, x, below);
            }
        }
    }
    // The animated background, where the room has none of its own. Placed
    // first, it pins itself to the view before the runner culls in the same
    // step, so it is never left behind.
    const bool hasBackground = std::any_of(room.instances.begin(), room.instances.end(),
                                           [](const eng::PlacedInstance& p) { return p.type == "O_FONDOS_ANIMADOS"; });
    if (!hasBackground) {
        eng::PlacedInstance bg;
        bg.type = "O_FONDOS_ANIMADOS";
        bg.label = "level dressing";
        // Placed at the scale it shows at, so that a level entered before
        // any menu chose (which leaves the placed picture) still fills the view.
        bg.xscale = bg.yscale = kBackgroundScale;
        room.instances.insert(room.instances.begin(), bg);
    }
    for (eng::TileLayer* l : {&far, &mid, &colour2, &colour1, &details}) install(room, std::move(*l));
    pickBlockFaces(room, solid);
}

}  // namespace game
