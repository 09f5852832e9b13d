// Credits button of the first person credited.
#pragma once

#include "menus/credits_button.h"

namespace game {

class O_CORVIN : public GameObject<O_CORVIN, CreditsButton> {
public:
    static void describe(eng::TypeBuilder<O_CORVIN>& b) { b.name("O_CORVIN").sprite("S_CORVIN"); }

protected:
    Link link() const override { return Link::CreditFirst; }
};

}  // namespace game
