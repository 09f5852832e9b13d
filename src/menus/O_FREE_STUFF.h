// Link button to the free-stuff page.
#pragma once

#include "menus/link_button.h"

namespace game {

class O_FREE_STUFF : public GameObject<O_FREE_STUFF, LinkButton> {
public:
    static void describe(eng::TypeBuilder<O_FREE_STUFF>& b) { b.name("O_FREE_STUFF").sprite("S_FREE_STUFF"); }

protected:
    Link link() const override { return Link::FreeStuff; }
};

}  // namespace game
