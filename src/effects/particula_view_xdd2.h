// The drifting view square in the player's colour 2 (see ViewSquare).
#pragma once

#include "effects/ViewSquare.h"

namespace game {

class particula_view_xdd2 : public GameObject<particula_view_xdd2, ViewSquare> {
public:
    static void describe(eng::TypeBuilder<particula_view_xdd2>& t);
    particula_view_xdd2() { colour = PlayerColour::Two; }
};

}  // namespace game
