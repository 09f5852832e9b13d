// An edition tab: lit while its edition is on view; a release selects its
// edition at its first page, at once and whatever the lock. No press look.
#pragma once

#include "core/game_object.h"
#include "menus/browser_sets.h"

namespace game {

class EditionTab : public GameObject<EditionTab> {
public:
    static void describe(eng::TypeBuilder<EditionTab>& b) { b.name("EditionTab"); }
    void onStep() override {
        animSpeed = 0;
        frame = (gs(*this).*set().edition)[0] == edition() ? 1 : 0;
    }
    void onMouseReleased() override { selectEdition(set(), gs(*this), edition()); }

protected:
    virtual const BrowserSet& set() const { return vantorSet(); }
    virtual int edition() const { return 0; }
};

}  // namespace game
