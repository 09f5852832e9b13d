// The fullscreen toggle. Its state is its own and starts at windowed on every
// room entry, so the first use in a room always asks for fullscreen; the
// window mode is not a saved setting.
#pragma once

#include "menus/setting_button.h"

namespace game {

class O_INFO_GAME : public GameObject<O_INFO_GAME, SettingButton> {
public:
    static void describe(eng::TypeBuilder<O_INFO_GAME>& b) { b.name("O_INFO_GAME").sprite("S_INFO_GAME"); }
    void onCreate() override { full = 0; }

protected:
    void act() override {
        full = full == 0 ? 1 : 0;
        world().setFullscreen(full == 1);
    }

private:
    int full = 0;
};

}  // namespace game
