// The rule every icon layer object follows: each step it copies the
// published angle and size, stands on the object it follows, takes its tint
// from the icon palette, selects the chosen icon's frame and scales itself by
// the size. A value with no case leaves what it governs as it was.
#pragma once

#include <string_view>

#include "engine/world.h"

namespace game {

// Which of the player's colours a layer takes; layer 3 takes none.
enum class LayerTint : int { None = 0, Colour1 = 1, Colour2 = 2 };

// Mirror code of a transform: bit 0 mirrors horizontally, bit 1 vertically.
enum class Mirror : int { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// A layer's own copy of the published size.
struct LayerSize {
    double tamano = 0;
};

// What a layer follows, handed by its family: the mode object whose y it
// takes, and the object whose x it takes.
struct LayerFollow {
    eng::TypeId followed = eng::kNoType;
    eng::TypeId xSource = eng::kNoType;
};

// While an active instance of the followed type exists, x := the x source's
// x (kept when there is none) and y := the followed one's y.
void standOnFollowed(eng::Instance& layer, const LayerFollow& follow);
// Follow step: angle := `xang`, size := `teni`, then standOnFollowed.
void followStep(eng::Instance& layer, LayerSize& size, const LayerFollow& follow);
// Tint by the layer's colour index; no entry keeps the blend.
void tintLayer(eng::Instance& layer, LayerTint tint);
// Frame n of `sheet` when the icon number is a whole number 0..lastIcon.
void selectFrame(eng::Instance& layer, std::string_view sheet, const eng::Value& icon, int lastIcon);
// Scale f * size on both axes, signs by the mirror code, for the four sizes.
void transformLayer(eng::Instance& layer, const LayerSize& size, double factor, Mirror m);

}  // namespace game
