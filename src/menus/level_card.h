// A level set browser's card: shows the page on view, throbs every 5 steps,
// and on a release over it enters that page's level at once (also while a
// transition plays, with no closing transition of its own).
#pragma once

#include "core/game_object.h"
#include "menus/browser_sets.h"

namespace game {

class LevelCard : public GameObject<LevelCard> {
public:
    static constexpr int kThrobAlarm = 1;
    static constexpr int kThrobSteps = 5;

    static void describe(eng::TypeBuilder<LevelCard>& b) { b.name("LevelCard"); }
    void onCreate() override;
    void onAlarm(int n) override;
    void onStep() override;
    void onMouseReleased() override;

protected:
    virtual const BrowserSet& set() const { return vantorSet(); }
};

// A new size between 1 and 1.1, the same on both axes, from the seeded source.
void throb(eng::Instance& self);

}  // namespace game
