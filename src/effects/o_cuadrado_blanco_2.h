// The trail square in the player's colour 2 (see TrailSquare).
#pragma once

#include "effects/TrailSquare.h"

namespace game {

class o_cuadrado_blanco_2 : public GameObject<o_cuadrado_blanco_2, TrailSquare> {
public:
    static void describe(eng::TypeBuilder<o_cuadrado_blanco_2>& t);
    o_cuadrado_blanco_2() { colour = PlayerColour::Two; }
};

}  // namespace game
