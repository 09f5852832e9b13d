// Dresses the level's tile layers in the player's two colours once, and
// scrolls the far layer by a share of the run speed so it seems far behind.
#pragma once

#include "core/game_object.h"

namespace game {

class O_TILES_FONDOS : public GameObject<O_TILES_FONDOS> {
public:
    static void describe(eng::TypeBuilder<O_TILES_FONDOS>& t);
    void onCreate() override;
    void onStep() override;

    double cosaxd = 0;  // the run speed reversed, px per step
};

// Share of the run speed the far tile layer moves by, in the run direction.
inline constexpr double kParallaxShare = 0.3;

}  // namespace game
