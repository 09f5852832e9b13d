// A decoration that low detail leaves out; it turns 0.8 degrees a step.
#pragma once

#include "effects/low_detail.h"

namespace game {

class O_DECO_003 : public GameObject<O_DECO_003> {
public:
    static void describe(eng::TypeBuilder<O_DECO_003>& t) { t.name("O_DECO_003").sprite("S_DECO_003").depth(30); }
    void onCreate() override { removeInLowDetail(*this); }
    void onBeginStep() override { angle += 0.8; }
};

}  // namespace game
