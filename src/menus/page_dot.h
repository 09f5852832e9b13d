// A page dot of a level set browser: lit for the page on view, unlit for
// another page of the edition, empty where the edition has no page. Display
// only: it reads the cursors each step and takes no input.
#pragma once

#include "core/game_object.h"
#include "menus/browser_sets.h"

namespace game {

class PageDot : public GameObject<PageDot> {
public:
    static void describe(eng::TypeBuilder<PageDot>& b) { b.name("PageDot"); }
    void onStep() override;

protected:
    virtual const BrowserSet& set() const { return vantorSet(); }
    virtual int dot() const { return 0; }  // its number in its family, from 1; the parent has none
};

}  // namespace game
