// A decoration that low detail leaves out; it turns 10 degrees a step, clockwise.
#pragma once

#include "effects/low_detail.h"

namespace game {

class O_DECO_008 : public GameObject<O_DECO_008> {
public:
    static void describe(eng::TypeBuilder<O_DECO_008>& t) { t.name("O_DECO_008").sprite("S_DECO_008").depth(30); }
    void onCreate() override { removeInLowDetail(*this); }
    void onBeginStep() override { angle -= 10; }
};

}  // namespace game
