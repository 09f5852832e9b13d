#include "icons/swing_layers.h"

#include "core/named_types.h"
#include "effects/runner.h"

namespace game {

void swingFollow(eng::Instance& layer, LayerSize& size, bool flame) {
    eng::World& w = layer.world();
    const GameState& s = w.state<GameState>();
    size.tamano = s.teni.real();
    layer.angle = s.xang.real();
    static const NamedType kSwing{"P_SWING_NORMAL"};
    eng::Instance* swing = findNamed(w, kSwing);
    if (!swing) return;
    if (flame) {
        layer.x = swing->x;
    } else if (eng::Instance* r = runner(w)) {
        layer.x = r->x;
    }
    layer.y = swing->y;
}

void swingLayerTransform(eng::Instance& layer, const LayerSize& size) {
    const std::optional<Mirror> m = mirrorNow(layer.world());
    if (!m) return;
    const bool left = static_cast<int>(*m) & static_cast<int>(Mirror::Horizontal);
    transformLayer(layer, size, 1, left ? Mirror::Horizontal : Mirror::None);
}

}  // namespace game
