// The icon-page arrows: drawn at 1.83 times their size, with their own
// sprite on the tabs that have pages and `sprite341` on the others. A
// release takes the frame off the grid and steps the page by `step`,
// wrapped within the active tab's pages.
#pragma once

#include "core/game_object.h"

namespace game {

class PageArrow : public GameObject<PageArrow> {
public:
    static void describe(eng::TypeBuilder<PageArrow>& t) { t.name("PageArrow"); }
    void onStep() override;
    void onMouseReleased() override;

protected:
    int step = 1;
    const char* ownSprite = "";
};

}  // namespace game
