/*
 * Draws a page arrow to suit the active tab and, on release, turns the grid page held in iconosec.
 * Derived arrows supply the step and their own sprite.
 */
#include "garage/PageArrow.h"

#include "garage/garage_grid.h"

namespace game {

namespace {
constexpr double kArrowScale = 1.83;
}  // namespace

void PageArrow::onStep() {
    xscale = yscale = kArrowScale;
    angle = 0;
    const eng::Value& tab = gs(*this).selector[0];
    const char* name = nullptr;
    if (tab == 1 || tab == 2 || tab == 3)
        name = ownSprite;
    else if (tab.isReal() && (tab.real() > 4 || tab == 4))
        name = "sprite341";
    // A tab value that is neither 1, 2, 3 nor a number from 4 up leaves the picture, frame and
    // speed as they were.
    if (!name) return;
    if (const eng::SpriteId id = world().sprite(name); id != eng::kNoSprite) setSprite(id);
    frame = 0;
    animSpeed = 0;
}

void PageArrow::onMouseReleased() {
    GameState& s = gs(*this);
    s.seleccion = 0;
    s.iconosec = s.iconosec.real() + step;
    // the wrap, within this release, so no page outside the tab is seen
    const std::optional<IconCategory> tab = categoryOfTab(s.selector[0]);
    const int pages = tab ? iconPages(*tab) : 1;
    const double page = s.iconosec.real();
    // With four pages, stepping on from 3 gives 4 and wraps to 0, and a step of -1 from 0 wraps to
    // 3. A single page goes to 0 whatever the step.
    if (pages == 1)
        s.iconosec = 0;
    else if (page <= -1 || eng::realEquals(page, -1))
        s.iconosec = pages - 1;
    else if (page >= pages || eng::realEquals(page, pages))
        s.iconosec = 0;
}

}  // namespace game
