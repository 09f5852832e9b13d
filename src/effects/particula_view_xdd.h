// The drifting view square in the player's colour 1 (see ViewSquare).
#pragma once

#include "effects/ViewSquare.h"

namespace game {

class particula_view_xdd : public GameObject<particula_view_xdd, ViewSquare> {
public:
    static void describe(eng::TypeBuilder<particula_view_xdd>& t);
    particula_view_xdd() { colour = PlayerColour::One; }
};

}  // namespace game
