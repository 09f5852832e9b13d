// Link button to the video channel.
#pragma once

#include "menus/link_button.h"

namespace game {

class O_YT_XD : public GameObject<O_YT_XD, LinkButton> {
public:
    static void describe(eng::TypeBuilder<O_YT_XD>& b) { b.name("O_YT_XD").sprite("S_YT_XD"); }

protected:
    Link link() const override { return Link::VideoChannel; }
};

}  // namespace game
