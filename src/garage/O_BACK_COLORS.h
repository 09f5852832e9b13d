// The previous colour page: a release steps the page back (a page past 4
// goes to 4), and its step wraps page 0 round to 4.
#pragma once

#include "core/game_object.h"

namespace game {

class O_BACK_COLORS : public GameObject<O_BACK_COLORS> {
public:
    static void describe(eng::TypeBuilder<O_BACK_COLORS>& t) {
        t.name("O_BACK_COLORS").sprite("S_BACK_COLORS").mask("S_BACK_COLORS");
    }
    void onStep() override;
    void onMouseReleased() override;
};

}  // namespace game
