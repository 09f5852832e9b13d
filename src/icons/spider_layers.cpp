/*
 * Names the spider's follow target, with the NamedType built once and reused by later calls.
 */
#include "icons/spider_layers.h"

namespace game {

LayerFollow spiderFollow() {
    static const NamedType kMode{"P_SPIDER_NORMAL"};
    return followModeAtRunner(kMode);
}

}  // namespace game
