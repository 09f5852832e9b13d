// The three touch tests every input check of play goes through. Each asks
// one mouse button: button 1 is any of the ten touch points (point 0 is also
// the mouse's left button), button 2 the right mouse button. They keep no
// state of their own; a step's presses and releases are the world's.
#pragma once

#include "engine/world.h"

namespace game {

enum class TouchButton : int { Left = 1, Right = 2 };

bool Touch_Held(const eng::World& w, TouchButton b);
bool Touch_Pressed(const eng::World& w, TouchButton b);
bool Touch_Released(const eng::World& w, TouchButton b);

// Most call sites ask button 2 and, failing that, button 1, with the same
// effect in both branches: either button.
bool touchHeldEither(const eng::World& w);
bool touchPressedEither(const eng::World& w);
bool touchReleasedEither(const eng::World& w);

}  // namespace game
