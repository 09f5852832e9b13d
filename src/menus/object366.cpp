/*
 * Draws the page card from the cursor each step, while a repeating alarm throbs it unless the page
 * is locked.
 */
#include "menus/object366.h"

#include "menus/level_card.h"
#include "menus/zenvar_pages.h"

namespace game {

namespace {
constexpr std::uint32_t kBlack = 0;
}

void object366::onCreate() {
    animSpeed = 0;
    frame = 0;
    alarm[kThrobAlarm] = kThrobSteps;
}

bool object366::lockedOnView() const {
    const std::optional<int> p = zenvarPage(gs(*this));
    return p && !zenvarPageOpen(gs(*this), *p);
}

void object366::onStep() {
    const std::optional<int> p = zenvarPage(gs(*this));
    if (!p) return;
    alpha = 1;
    if (lockedOnView()) {
        blend = kBlack;  // the picture shown last, in black
        return;
    }
    setSprite(world().sprite("sprite422"));
    // Pages count from 1, frames from 0: page 3 shows frame 2.
    frame = *p - 1;
    animSpeed = 0;
    blend = eng::kWhite;
}

void object366::onAlarm(int n) {
    if (n != kThrobAlarm) return;
    throb(*this);
    alarm[kThrobAlarm] = kThrobSteps;
}

void object366::onEndStep() {
    // Refilling the alarm each step keeps it from running out.
    if (lockedOnView()) alarm[kThrobAlarm] = kThrobSteps;
}

}  // namespace game
