// The next colour page: a release steps the page on, and its step wraps
// page 5 round to 1.
#pragma once

#include "core/game_object.h"

namespace game {

class O_NEXT_COLORS : public GameObject<O_NEXT_COLORS> {
public:
    static void describe(eng::TypeBuilder<O_NEXT_COLORS>& t) {
        t.name("O_NEXT_COLORS").sprite("S_NEXT_COLORS").mask("S_NEXT_COLORS");
    }
    void onStep() override;
    void onMouseReleased() override;
};

}  // namespace game
