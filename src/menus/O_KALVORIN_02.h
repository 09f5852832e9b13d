// The vault keeper: holds the keeper's lines and draws the one `queseyo`
// names, white for a taunt and yellow otherwise; its sprite is not drawn.
#pragma once

#include <string>

#include "core/game_object.h"

namespace game {

class O_KALVORIN_02 : public GameObject<O_KALVORIN_02> {
public:
    static void describe(eng::TypeBuilder<O_KALVORIN_02>& b) { b.name("O_KALVORIN_02").sprite("S_KALVORIN_02"); }
    void onCreate() override;
    void onDraw() override;

private:
    int shown_ = 0;  // kept while `queseyo` names no line
};

}  // namespace game
