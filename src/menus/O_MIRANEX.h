// Credits button of the second person credited.
#pragma once

#include "menus/credits_button.h"

namespace game {

class O_MIRANEX : public GameObject<O_MIRANEX, CreditsButton> {
public:
    static void describe(eng::TypeBuilder<O_MIRANEX>& b) { b.name("O_MIRANEX").sprite("S_MIRANEX"); }

protected:
    Link link() const override { return Link::CreditSecond; }
};

}  // namespace game
