// The fullscreen toggle. It flips the window between fullscreen and windowed
// from what the window is now, so its first use in a room, or after a start
// in fullscreen, never asks for the mode the window already has; the window
// mode is not a saved setting.
#pragma once

#include "menus/setting_button.h"

namespace game {

class O_INFO_GAME : public GameObject<O_INFO_GAME, SettingButton> {
public:
    static void describe(eng::TypeBuilder<O_INFO_GAME>& b) { b.name("O_INFO_GAME").sprite("S_INFO_GAME"); }

protected:
    void act() override { world().setFullscreen(!world().fullscreen()); }
};

}  // namespace game
