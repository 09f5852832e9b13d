// Link button to the rating page.
#pragma once

#include "menus/link_button.h"

namespace game {

class O_RATES : public GameObject<O_RATES, LinkButton> {
public:
    static void describe(eng::TypeBuilder<O_RATES>& b) { b.name("O_RATES").sprite("S_RATES"); }

protected:
    Link link() const override { return Link::Rates; }
};

}  // namespace game
