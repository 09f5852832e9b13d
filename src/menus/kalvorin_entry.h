// A Kalvorin level entry: drifts along path 0 at 0.3 px a step, shows its
// level's state, and while the level is open or completed a release plays
// the closing transition and enters the level 15 steps later.
#pragma once

#include <string>

#include "menus/menu_button.h"

namespace game {

class KalvorinEntry : public GameObject<KalvorinEntry, MenuButton> {
public:
    static constexpr double kDrift = 0.3;

    static void describe(eng::TypeBuilder<KalvorinEntry>& b) { b.name("KalvorinEntry"); }
    void onCreate() override;
    void onStep() override;
    void onMouseReleased() override;

protected:
    virtual int level() const { return 0; }  // 1 to 7; the parent has none
    virtual std::string room() const { return ""; }
    void action() override { world().gotoRoom(room()); }
};

}  // namespace game
