// Link button to the live channel.
#pragma once

#include "menus/link_button.h"

namespace game {

class O_DC : public GameObject<O_DC, LinkButton> {
public:
    static void describe(eng::TypeBuilder<O_DC>& b) { b.name("O_DC").sprite("S_DC"); }

protected:
    Link link() const override { return Link::LiveStream; }
};

}  // namespace game
