/*
 * Follow and transform steps for the UFO's layers and for the rider on top of it. Layers go
 * through the shared mode-object follow, while the rider looks up the UFO's layer itself and adds
 * an offset chosen by size.
 */
#include "icons/ufo_layers.h"

#include <array>

#include "core/named_types.h"

namespace game {

namespace {

struct RiderRow {
    double size, offset;
};
constexpr std::array<RiderRow, 4> kRiderRows{{{0.25, 3}, {0.5, 7}, {0.75, 10}, {1, 12}}};

}  // namespace

LayerFollow ufoFollow() {
    static const NamedType kMode{"P_UFO_NORMAL"};
    return followModeAtRunner(kMode);
}

std::uint64_t ufoMaker(eng::World& w) { return newestSerial(w, ufoFollow().followed); }

void ufoFollowStep(eng::Instance& layer, LayerSize& size) {
    // Sets the size without followStep, which would also copy xang, while these layers stay at
    // angle 0.
    size.tamano = layer.world().state<GameState>().teni.real();
    standOnFollowed(layer, ufoFollow());
}

void ufoTransform(eng::Instance& layer, const LayerSize& size) {
    layer.angle = 0;
    transformMirrored(layer, size, 1);
}

std::optional<double> ufoRiderOffset(double size) {
    for (const RiderRow& r : kRiderRows) {
        if (eng::realEquals(size, r.size)) return r.offset;
    }
    return std::nullopt;
}

void ufoRiderFollow(eng::Instance& layer, LayerSize& size) {
    eng::World& w = layer.world();
    const GameState& s = w.state<GameState>();
    layer.angle = s.xang.real();
    size.tamano = s.teni.real();
    static const NamedType kUfo{"O_UFO_PRIMARIO"};
    eng::Instance* ufo = findNamed(w, kUfo);
    const std::optional<double> offset = ufoRiderOffset(size.tamano);
    // Angle and size are already updated here; only the position waits for a UFO and a known size.
    if (!ufo || !offset) return;
    if (s.gravedad[0] == 1) {
        layer.x = ufo->x;
        // At size 0.5 and a UFO y of 200 the rider stands at 193, or at 207 under inverted
        // gravity.
        layer.y = ufo->y - *offset;
    } else if (s.gravedad[0] == -1) {
        layer.x = ufo->x;
        layer.y = ufo->y + *offset;
    }
}

void ufoRiderTransform(eng::Instance& layer, const LayerSize& size) { transformMirrored(layer, size, 0.5); }

}  // namespace game
