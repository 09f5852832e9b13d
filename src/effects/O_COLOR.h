// A decoration tinted with the level colour: a colour trigger tints every
// active one, and one that crosses an edge of the view takes the colour in
// force. At level colour 0 it keeps the tint it was placed with.
#pragma once

#include "core/game_object.h"

namespace game {

class O_COLOR : public GameObject<O_COLOR> {
public:
    static void describe(eng::TypeBuilder<O_COLOR>& t) { t.name("O_COLOR").sprite("S_COLOR_TEMA").depth(20); }
    void onViewBoundary() override { takeLevelColour(); }

    // The level colour's row as this decoration's tint; no row, no change.
    void takeLevelColour();
};

}  // namespace game
