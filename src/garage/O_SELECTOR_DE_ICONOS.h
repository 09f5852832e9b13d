// The selection frame: each step it stands over the slot `seleccion` names,
// or outside the room while none is; any other value leaves it where it is.
#pragma once

#include "core/game_object.h"

namespace game {

class O_SELECTOR_DE_ICONOS : public GameObject<O_SELECTOR_DE_ICONOS> {
public:
    // Over the slots.
    static void describe(eng::TypeBuilder<O_SELECTOR_DE_ICONOS>& t) {
        t.name("O_SELECTOR_DE_ICONOS").sprite("S_SELECTOR_DE_ICONOS").depth(-10);
    }
    void onStep() override;
};

}  // namespace game
