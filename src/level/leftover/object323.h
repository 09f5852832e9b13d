// Holds the run rightward: every step it sets the run direction back to 0,
// whatever a direction portal set.
#pragma once

#include "core/game_object.h"

namespace game {

class object323 : public GameObject<object323> {
public:
    static void describe(eng::TypeBuilder<object323>& t) { t.name("object323").sprite("S_OBJECT323"); }
    void onStep() override { gs(*this).dimension[0] = 0; }
};

}  // namespace game
