// A decoration that low detail leaves out; it turns 1.6 degrees a step.
#pragma once

#include "effects/low_detail.h"

namespace game {

class O_DECO_001 : public GameObject<O_DECO_001> {
public:
    static void describe(eng::TypeBuilder<O_DECO_001>& t) { t.name("O_DECO_001").sprite("S_DECO_001").depth(30); }
    void onCreate() override { removeInLowDetail(*this); }
    void onBeginStep() override { angle += 1.6; }
};

}  // namespace game
