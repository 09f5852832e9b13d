#include "icons/voider_layers.h"

#include "core/named_types.h"

namespace game {

LayerFollow voiderFollow() { return followModeAtRunner("P_VOIDER_NORMAL"); }

std::uint64_t voiderMaker(eng::World& w) { return newestSerial(w, typeNamed("P_VOIDER_NORMAL")); }

void voiderTransform(eng::Instance& layer, const LayerSize& size) {
    layer.angle = 0;
    transformMirrored(layer, size, 1);
}

}  // namespace game
