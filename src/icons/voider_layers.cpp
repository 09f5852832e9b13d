/*
 * Binds the voider's layers to their mode object and keeps them upright and mirrored, using the
 * shared follow and transform helpers.
 */
#include "icons/voider_layers.h"

#include "core/named_types.h"

namespace game {

LayerFollow voiderFollow() {
    static const NamedType kMode{"P_VOIDER_NORMAL"};
    return followModeAtRunner(kMode);
}

std::uint64_t voiderMaker(eng::World& w) { return newestSerial(w, voiderFollow().followed); }

void voiderTransform(eng::Instance& layer, const LayerSize& size) {
    layer.angle = 0;
    transformMirrored(layer, size, 1);
}

}  // namespace game
