/*
 * Reads the Zenvar progress values and gives nothing for a page or status out of range.
 */
#include "menus/zenvar_pages.h"

#include "menus/browser_sets.h"

namespace game {

std::optional<int> zenvarPage(const GameState& s) { return wholeIn(s.nizenv[0], 1, kZenvarPages); }

bool zenvarPageOpen(const GameState& s, int page) {
    if (page == 1) return true;
    // Page 3 looks at level 16, the last of page 2.
    const eng::Value& last = s.nivelgg[kZenvarSlots * (page - 1)];
    return last.isReal() && last.real() >= 2;
}

std::optional<int> zenvarStatus(const GameState& s, int level) { return wholeIn(s.nivelgg[level], 0, 2); }

}  // namespace game
