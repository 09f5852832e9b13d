// The trail square in the player's colour 1 (see TrailSquare).
#pragma once

#include "effects/TrailSquare.h"

namespace game {

class o_cuadrado_blanco_xddd : public GameObject<o_cuadrado_blanco_xddd, TrailSquare> {
public:
    static void describe(eng::TypeBuilder<o_cuadrado_blanco_xddd>& t);
    o_cuadrado_blanco_xddd() { colour = PlayerColour::One; }
};

}  // namespace game
