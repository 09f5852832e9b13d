/*
 * A found colour also resets alpha to 1, making the decoration opaque.
 */
#include "effects/O_COLOR.h"

#include "effects/level_colours.h"

namespace game {

void O_COLOR::takeLevelColour() {
    if (auto c = levelColour(gs(*this).color[0])) {
        blend = *c;
        alpha = 1;
    }
}

}  // namespace game
