// The pause button in the overlay's top right corner. A tap on it, or a
// release of Escape or Back, asks for an interstitial advert and, while the
// level runs, freezes the level and opens the pause screen.
#pragma once

#include "level/pause/OverlayButton.h"

namespace game {

class O_PAUSE : public GameObject<O_PAUSE, OverlayButton> {
public:
    static void describe(eng::TypeBuilder<O_PAUSE>& t);
    O_PAUSE();
    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onKeyReleased(eng::Key k) override;
    void onGlobalMousePressed() override;

private:
    void openPauseScreen();
};

// Escape and the Back key act alike in a level.
inline bool isBackKey(eng::Key k) { return k == eng::Key::Escape || k == eng::Key::Back; }

}  // namespace game
