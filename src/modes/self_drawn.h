// What the modes that draw their own sprite share: the beat, rei, meteor and
// star run the parent's create, end step and landing, start each step with
// the side test at 8 px, and the beat and the rei pick one of two sprites
// by run direction and gravity and run it only in the air.
#pragma once

#include <string_view>

#include "level/O_PLAYER_CONTROL.h"

namespace game {

// The begin step's side test of these modes.
inline constexpr double kSelfDrawnSideTest = 8;
// The pull of the beat and the rei toward their ground.
inline constexpr double kJumperGravity = 1.4;

// The sprite pair of the beat or the rei: `normal` running right with the
// ground below or left with it above, `flipped` in the two other cases.
struct SpritePair {
    std::string_view normal, flipped;
};

// The sprite of the pair for the run direction and gravity; nothing changes
// for values outside the table.
void showPairSprite(O_PLAYER_CONTROL& mode, const SpritePair& pair);

// The first part of the beat's and the rei's begin step: the side test,
// then the ground test and the sprite (frame 0 and still on the ground,
// animated in the air). False when the side test killed the mode; `ground`
// says whether it stands on its ground.
bool jumperBeginStep(O_PLAYER_CONTROL& mode, const SpritePair& pair, bool& ground);

// A vertical speed of v toward the ground of `gravedad` (away when v < 0);
// nothing for a gravity outside 1 and -1.
void setSpeedTowardGround(O_PLAYER_CONTROL& mode, double v);

}  // namespace game
