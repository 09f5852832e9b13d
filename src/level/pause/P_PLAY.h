// Resume: one step after its release (or Space's) the level runs on.
#pragma once

#include "level/pause/OverlayButton.h"

namespace game {

class P_PLAY : public GameObject<P_PLAY, OverlayButton> {
public:
    static void describe(eng::TypeBuilder<P_PLAY>& t);
    P_PLAY();
    void onCreate() override;
    void onStep() override;
    void onKeyReleased(eng::Key k) override;
    void onAlarm(int n) override;
};

}  // namespace game
