#include "menus/menu_button.h"

#include "menus/object382.h"

namespace game {

void MenuButton::onMouseHeld() {
    if (!locked()) pressLook();
}

void MenuButton::onMouseLeave() { restLook(); }

void MenuButton::onGlobalMouseReleased() { restLook(); }

void MenuButton::onMouseReleased() {
    // A release while a transition plays is dropped, not queued.
    if (locked()) return;
    startClosing();
    restLook();
}

void MenuButton::onAlarm(int n) {
    if (n == kActionAlarm) action();
}

void MenuButton::startClosing() {
    world().create<object382>(0, 0);
    alarm[kActionAlarm] = kActionDelay;
}

}  // namespace game
