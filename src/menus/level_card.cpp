#include "menus/level_card.h"

namespace game {

void throb(eng::Instance& self) { self.xscale = self.yscale = 1 + self.world().random(0.1); }

void LevelCard::onCreate() {
    xscale = yscale = 1;
    alarm[kThrobAlarm] = kThrobSteps;
}

void LevelCard::onAlarm(int n) {
    if (n != kThrobAlarm) return;
    throb(*this);
    alarm[kThrobAlarm] = kThrobSteps;
}

void LevelCard::onStep() {
    animSpeed = 0;
    if (const std::optional<int> f = cardFrame(set(), gs(*this))) frame = *f;
}

void LevelCard::onMouseReleased() {
    // "" is the unset room: the go-to is logged and nothing changes.
    if (const std::optional<std::string> room = cardRoom(set(), gs(*this))) world().gotoRoom(*room);
}

}  // namespace game
