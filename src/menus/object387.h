// The Zenvar link button that serves every page.
#pragma once

#include "menus/zenvar_link.h"

namespace game {

class object387 : public GameObject<object387, ZenvarLink> {
public:
    static void describe(eng::TypeBuilder<object387>& b) { b.name("object387").sprite("S_OBJECT387"); }

protected:
    bool serves(std::optional<int>) const override { return true; }
};

}  // namespace game
