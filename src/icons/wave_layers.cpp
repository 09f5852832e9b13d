/*
 * Names the mode object that the wave's layers stand on.
 */
#include "icons/wave_layers.h"

namespace game {

LayerFollow waveFollow() {
    static const NamedType kMode{"P_WAVE_NORMAL"};
    return followModeAtRunner(kMode);
}

}  // namespace game
