// Link button to the community page.
#pragma once

#include "menus/link_button.h"

namespace game {

class O_FB : public GameObject<O_FB, LinkButton> {
public:
    static void describe(eng::TypeBuilder<O_FB>& b) { b.name("O_FB").sprite("S_FB"); }

protected:
    Link link() const override { return Link::SocialPage; }
};

}  // namespace game
