// The mirror fold of the room picture: `xxx` eases from 1 to past -1 while
// `flip` is 1 and back while it is not, one step per drawn frame, and this
// frame's room picture is squeezed horizontally by it about the screen's
// centre. The overlay is never folded.
#pragma once

#include "engine/world.h"

namespace game {

// Change of `xxx` per frame.
inline constexpr double kFoldStep = 0.06;

// The player controller's draw-begin: steps `xxx` and folds this frame.
void drawMirrorFold(eng::World& w);

}  // namespace game
