// Link button to the trends page.
#pragma once

#include "menus/link_button.h"

namespace game {

class O_TENDENCIAS : public GameObject<O_TENDENCIAS, LinkButton> {
public:
    static void describe(eng::TypeBuilder<O_TENDENCIAS>& b) { b.name("O_TENDENCIAS").sprite("S_TENDENCIAS"); }

protected:
    Link link() const override { return Link::Trends; }
};

}  // namespace game
