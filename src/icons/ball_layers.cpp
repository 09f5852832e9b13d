#include "icons/ball_layers.h"

namespace game {

LayerFollow ballFollow() {
    static const NamedType kMode{"P_GRAVITY_NORMAL"};
    return followModeAtRunner(kMode);
}

double ballRoll(const GameState& s) {
    const bool right = s.dimension[0] == 0, left = s.dimension[0] == 1;
    const bool down = s.gravedad[0] == 1, up = s.gravedad[0] == -1;
    // Clockwise (negative) rolling right on a floor or left under a ceiling.
    if ((right && down) || (left && up)) return -kBallRoll;
    if ((right && up) || (left && down)) return kBallRoll;
    return 0;
}

}  // namespace game
