/*
 * Gives the ship layers their follow target and places the cube rider. The rider takes its
 * position from O_NAVE_SECUNDARIA but its angle and size from the game state, so those two still
 * update when no such layer exists.
 */
#include "icons/ship_layers.h"

#include "core/named_types.h"

namespace game {

LayerFollow shipFollow() {
    static const NamedType kMode{"P_NAVE_NORMAL"};
    return followModeAtRunner(kMode);
}

void shipRiderFollow(eng::Instance& layer, LayerSize& size) {
    eng::World& w = layer.world();
    const GameState& s = w.state<GameState>();
    layer.angle = s.xang.real();
    size.tamano = s.teni.real();
    static const NamedType kShip{"O_NAVE_SECUNDARIA"};
    eng::Instance* ship = findNamed(w, kShip);
    if (!ship) return;
    if (s.gravedad[0] == 1) {
        layer.x = ship->x;
        // With the ship's layer at y 100 the rider stands at 88 here, and at 112 under gravity -1.
        layer.y = ship->y - kShipRiderOffset;
    } else if (s.gravedad[0] == -1) {
        layer.x = ship->x;
        layer.y = ship->y + kShipRiderOffset;
    }
}

void shipRiderTransform(eng::Instance& layer, const LayerSize& size) {
    const GameState& s = layer.world().state<GameState>();
    const bool right = s.dimension[0] == 0, left = s.dimension[0] == 1;
    if (!right && !left) return;
    int code = left ? static_cast<int>(Mirror::Horizontal) : 0;
    // The mirror values are bits, so running left under gravity -1 combines both.
    if (!(s.gravedad[0] == 1)) code |= static_cast<int>(Mirror::Vertical);
    transformLayer(layer, size, 0.5, static_cast<Mirror>(code));
}

}  // namespace game
