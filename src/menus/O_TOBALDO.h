// Credits button of the third person credited.
#pragma once

#include "menus/credits_button.h"

namespace game {

class O_TOBALDO : public GameObject<O_TOBALDO, CreditsButton> {
public:
    static void describe(eng::TypeBuilder<O_TOBALDO>& b) { b.name("O_TOBALDO").sprite("S_TOBALDO"); }

protected:
    Link link() const override { return Link::CreditThird; }
};

}  // namespace game
