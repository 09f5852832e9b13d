// Back to the level list: an advert on press and again on release (or on
// Escape or Back), then the level list at once.
#pragma once

#include "level/pause/OverlayButton.h"

namespace game {

class P_MENU : public GameObject<P_MENU, OverlayButton> {
public:
    static void describe(eng::TypeBuilder<P_MENU>& t);
    P_MENU();
    void onCreate() override;
    void onStep() override;
    void onKeyReleased(eng::Key k) override;

private:
    void leave();
};

}  // namespace game
