/*
 * Follow and scale steps that the swing's layers and flame share, passed on to followStep and
 * transformLayer.
 */
#include "icons/swing_layers.h"

#include "core/named_types.h"

namespace game {

void swingFollow(eng::Instance& layer, LayerSize& size, bool flame) {
    static const NamedType kSwing{"P_SWING_NORMAL"};
    followStep(layer, size, flame ? LayerFollow{kSwing.id(), kSwing.id()} : followModeAtRunner(kSwing));
}

void swingLayerTransform(eng::Instance& layer, const LayerSize& size) {
    const std::optional<Mirror> m = mirrorNow(layer.world());
    if (!m) return;
    // Masking drops the vertical bit: Both (3) gives Horizontal, Vertical (2) gives None.
    const bool left = static_cast<int>(*m) & static_cast<int>(Mirror::Horizontal);
    transformLayer(layer, size, 1, left ? Mirror::Horizontal : Mirror::None);
}

}  // namespace game
