// The button rule every menu button follows, once: press look while the left
// button is held over it and no transition plays, rest look on leaving or on
// any release, and on a release over it the closing transition with the
// button's action 15 steps later. Buttons that differ override one handler.
#pragma once

#include "core/game_object.h"

namespace game {

class MenuButton : public GameObject<MenuButton> {
public:
    // Steps between the release and the action: the closing transition's time.
    static constexpr int kActionDelay = 15;
    static constexpr int kActionAlarm = 0;
    static constexpr double kPressScale = 1.1;

    static void describe(eng::TypeBuilder<MenuButton>& b) { b.name("MenuButton"); }

    void onMouseHeld() override;
    void onMouseLeave() override;
    void onGlobalMouseReleased() override;
    void onMouseReleased() override;
    void onAlarm(int n) override;

protected:
    // What the button does kActionDelay steps after a release over it.
    virtual void action() {}

    bool locked() const { return !(gs(*this).mensajes == 0); }
    void restLook() { xscale = yscale = 1; }
    void pressLook() { xscale = yscale = kPressScale; }
    // Creates the closing transition and arms the action.
    void startClosing();
};

}  // namespace game
