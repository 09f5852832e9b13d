// Link button to the more-games page.
#pragma once

#include "menus/link_button.h"

namespace game {

class O_MORE_GAMES : public GameObject<O_MORE_GAMES, LinkButton> {
public:
    static void describe(eng::TypeBuilder<O_MORE_GAMES>& b) { b.name("O_MORE_GAMES").sprite("S_MORE_GAMES"); }

protected:
    Link link() const override { return Link::MoreGames; }
};

}  // namespace game
