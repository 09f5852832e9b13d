// The Zenvar link button that serves pages 1 to 4 only.
#pragma once

#include "menus/zenvar_link.h"

namespace game {

class object384 : public GameObject<object384, ZenvarLink> {
public:
    static void describe(eng::TypeBuilder<object384>& b) { b.name("object384").sprite("S_OBJECT384"); }

protected:
    bool serves(std::optional<int> page) const override { return page && *page <= 4; }
};

}  // namespace game
