// A Zenvar page dot: lit while its page is on view. Display only.
#pragma once

#include "core/game_object.h"
#include "menus/zenvar_pages.h"

namespace game {

class ZenvarDot : public GameObject<ZenvarDot> {
public:
    static void describe(eng::TypeBuilder<ZenvarDot>& b) { b.name("ZenvarDot"); }
    void onStep() override {
        const std::optional<int> p = zenvarPage(gs(*this));
        if (!p) return;
        animSpeed = 0;
        frame = *p == page() ? 1 : 0;
    }

protected:
    virtual int page() const { return 0; }  // the parent has none
};

}  // namespace game
