// The low-detail toggle: flips `pobre`; level objects and effects created
// from then on follow it.
#pragma once

#include "menus/setting_button.h"

namespace game {

class O_SCREEN : public GameObject<O_SCREEN, SettingButton> {
public:
    static void describe(eng::TypeBuilder<O_SCREEN>& b) { b.name("O_SCREEN").sprite("S_INF"); }
    void onStep() override {
        const eng::Value& v = gs(*this).pobre[0];
        animSpeed = 0;
        if (v == 0)
            frame = 0;
        else if (v == 1)
            frame = 1;
    }

protected:
    void act() override {
        GameState& s = gs(*this);
        if (s.pobre == 0)
            s.pobre = 1;
        else if (s.pobre == 1)
            s.pobre = 0;
    }
};

}  // namespace game
