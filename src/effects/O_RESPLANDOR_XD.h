// The screen glow: a wide flash played once where it is made (the runner at
// the room's start, view 0's corner when a piece acts), then gone.
#pragma once

#include "core/game_object.h"

namespace game {

class O_RESPLANDOR_XD : public GameObject<O_RESPLANDOR_XD> {
public:
    static void describe(eng::TypeBuilder<O_RESPLANDOR_XD>& t);
    void onCreate() override;
    void onAnimationEnd() override;
};

}  // namespace game
