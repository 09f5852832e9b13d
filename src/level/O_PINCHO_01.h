// A themed spike: a hazard like any spike, whose picture follows the level
// colour (frame c - 1 of `S_MIGO_01` for row c) when a colour trigger acts
// while it is active and whenever it crosses an edge of the view.
#pragma once

#include "level/O_PELIGRO_01.h"

namespace game {

class O_PINCHO_01 : public GameObject<O_PINCHO_01, O_PELIGRO_01> {
public:
    static void describe(eng::TypeBuilder<O_PINCHO_01>& t) { t.name("O_PINCHO_01").sprite("S_PELIGRO_01").depth(11); }
    void onViewBoundary() override;

    static constexpr const char* kThemeSprite = "S_MIGO_01";
};

}  // namespace game
