// The practice picture: it answers a press with its scale and does nothing.
#pragma once

#include "level/pause/OverlayButton.h"

namespace game {

class P_PRATICE : public GameObject<P_PRATICE, OverlayButton> {
public:
    static void describe(eng::TypeBuilder<P_PRATICE>& t);
    P_PRATICE();
    void onCreate() override;
    void onStep() override;
};

}  // namespace game
