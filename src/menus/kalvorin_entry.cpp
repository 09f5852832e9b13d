/*
 * Maps one lvlkalv slot to a frame each step and gates the release on it.
 */
#include "menus/kalvorin_entry.h"

#include "menus/browser_sets.h"

namespace game {

void KalvorinEntry::onCreate() { world().startPath(*this, "path_0", kDrift); }

void KalvorinEntry::onStep() {
    animSpeed = 0;
    // A value other than 0, 1 or 2 keeps the previous frame.
    if (const std::optional<int> state = wholeIn(gs(*this).lvlkalv[level()], 0, 2)) frame = *state;
}

void KalvorinEntry::onMouseReleased() {
    const eng::Value& state = gs(*this).lvlkalv[level()];
    if (!(state == 1 || state == 2) || locked()) return;
    startClosing();
    restLook();
}

}  // namespace game
