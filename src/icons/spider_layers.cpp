#include "icons/spider_layers.h"

namespace game {

LayerFollow spiderFollow() { return followModeAtRunner("P_SPIDER_NORMAL"); }

}  // namespace game
