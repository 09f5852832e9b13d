// The sound toggle: flips `sonido` and replaces the menu music object, so the
// tune stops in the step of a mute and starts again after an unmute.
#pragma once

#include "menus/setting_button.h"

namespace game {

class O_SOUNDS_XD : public GameObject<O_SOUNDS_XD, SettingButton> {
public:
    static void describe(eng::TypeBuilder<O_SOUNDS_XD>& b);
    void onStep() override;

protected:
    void act() override;
};

}  // namespace game
