// Link button to the news feed.
#pragma once

#include "menus/link_button.h"

namespace game {

class O_TW_XD : public GameObject<O_TW_XD, LinkButton> {
public:
    static void describe(eng::TypeBuilder<O_TW_XD>& b) { b.name("O_TW_XD").sprite("S_TW_XD"); }

protected:
    Link link() const override { return Link::Microblog; }
};

}  // namespace game
