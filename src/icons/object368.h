// The 3D set's ship skin, made by the ship in play style 3. Each step it
// removes the cube's layers 2 and 1 and follows the ship at the runner's x,
// at a fixed scale, upright. Nothing removes it.
#pragma once

#include "core/game_object.h"

namespace game {

class object368 : public GameObject<object368> {
public:
    static void describe(eng::TypeBuilder<object368>& t);
    void onStep() override;
};

}  // namespace game
