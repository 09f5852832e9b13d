#include "icons/wave_layers.h"

namespace game {

LayerFollow waveFollow() { return followModeAtRunner("P_WAVE_NORMAL"); }

}  // namespace game
