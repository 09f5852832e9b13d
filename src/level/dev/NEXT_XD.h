// The developer's quick save: Z saves the whole game state to "savegame",
// releasing X loads it back at the end of the step. Only with --dev.
#pragma once

#include "core/game_object.h"

namespace game {

class NEXT_XD : public GameObject<NEXT_XD> {
public:
    static constexpr const char* kSlot = "savegame";

    // Unseen; the mask only gives a room a way to keep it in reach of the
    // runner's culling (by stretching it).
    static void describe(eng::TypeBuilder<NEXT_XD>& t) { t.name("NEXT_XD").visible(false).mask("S_DISPARADOR"); }
    void onKeyPressed(eng::Key k) override {
        if (k == eng::keyFromLetter('z') && world().dev()) world().saveState(kSlot);
    }
    void onKeyReleased(eng::Key k) override {
        if (k == eng::keyFromLetter('x') && world().dev()) world().loadState(kSlot);
    }
};

}  // namespace game
