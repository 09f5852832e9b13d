// A still decoration that low detail leaves out.
#pragma once

#include "effects/low_detail.h"

namespace game {

class O_ESCENCIAL_00 : public GameObject<O_ESCENCIAL_00> {
public:
    static void describe(eng::TypeBuilder<O_ESCENCIAL_00>& t) {
        t.name("O_ESCENCIAL_00").sprite("S_ESCENCIAL_00").depth(30);
    }
    void onCreate() override { removeInLowDetail(*this); }
};

}  // namespace game
