/*
 * Picks a mode's sprite from run direction and gravity, and runs the begin step of modes that
 * animate only in the air.
 */
#include "modes/self_drawn.h"

#include "modes/mode_rules.h"

namespace game {

void showPairSprite(O_PLAYER_CONTROL& mode, const SpritePair& pair) {
    const GameState& s = gs(mode);
    const bool right = s.dimension[0] == 0, left = s.dimension[0] == 1;
    const bool below = s.gravedad[0] == 1, above = s.gravedad[0] == -1;
    std::string_view name;
    if ((right && below) || (left && above)) name = pair.normal;
    if ((right && above) || (left && below)) name = pair.flipped;
    if (!name.empty()) mode.setSprite(mode.world().sprite(name));
}

bool jumperBeginStep(O_PLAYER_CONTROL& mode, const SpritePair& pair, bool& ground) {
    // A killed mode must not be touched again, so this test comes first. The ground flag is then
    // left unset, and the caller must check the result before reading it.
    if (sideTest(mode, kSelfDrawnSideTest)) return false;
    ground = onSurface(mode);
    showPairSprite(mode, pair);
    if (ground) {
        mode.frame = 0;
        mode.animSpeed = 0;
    } else {
        mode.animSpeed = 1;
    }
    return true;
}

void setSpeedTowardGround(O_PLAYER_CONTROL& mode, double v) {
    if (const int sign = towardGround(gs(mode))) mode.setVspeed(sign * v);
}

}  // namespace game
