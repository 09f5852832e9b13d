// The level colour theme: what a colour trigger does, and the picture that a
// themed piece takes when it crosses an edge of the view. Only what is drawn
// changes; no rule of play reads the theme.
#pragma once

#include "engine/world.h"

namespace game {

// The colour trigger of row c (1 to 12) touched: spikes and floor pieces
// take their picture, the animated backgrounds a new one, the trigger goes,
// the level colour becomes c, then the tile layers and the tinted
// decorations take the row's colour. Only active instances are reached.
void applyColourTrigger(eng::World& w, eng::Instance& trigger, int c);

// A spike's or block's picture for the current level colour, set when it
// crosses a view edge; level colour 0 (or any value without a row) keeps it.
void takeLevelColourFrame(eng::Instance& piece, const char* sprite);

}  // namespace game
