// Restart: one step after its release the room starts afresh.
#pragma once

#include "level/pause/OverlayButton.h"

namespace game {

class P_RESET : public GameObject<P_RESET, OverlayButton> {
public:
    static void describe(eng::TypeBuilder<P_RESET>& t);
    P_RESET();
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
};

}  // namespace game
