// The dragon, mode code 14: it flies on one of two lanes fixed to the view,
// the upper under `gravedad` 1 and the lower under -1, and a press swaps
// them by flipping the gravity. It is set on its lane at the runner's x in
// every step, has no gravity and never stops: every block it touches is
// smashed in a small grey burst. It draws its own sprite and carries one
// follower, which only a later dragon removes. No teleport re-makes it.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_DRAGON_NORMAL : public GameObject<P_DRAGON_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_DRAGON_NORMAL>& t);

    void onCreate() override;
    void onStep() override;
    void onEndStep() override;
    // Smashes the block: a burst where it stood, and it goes.
    void onBlock(O_BLOQUE_SOLIDO& block) override;

private:
    void takeLane();
};

// The lanes, down from the view's top edge; they do not scale with the zoom.
inline constexpr double kDragonUpperLane = 125;
inline constexpr double kDragonLowerLane = 450;
// The burst of a smashed block: mid grey.
inline constexpr std::uint32_t kDragonBurstColour = 8421504;
inline constexpr int kDragonTrailCap = 15;

}  // namespace game
