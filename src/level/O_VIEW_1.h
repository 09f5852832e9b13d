// The camera anchor that view 0 follows in a level: it runs 150 px ahead of
// the runner at the run speed and takes the cube's height.
#pragma once

#include "core/game_object.h"

namespace game {

class O_VIEW_1 : public GameObject<O_VIEW_1> {
public:
    static void describe(eng::TypeBuilder<O_VIEW_1>& t);
    void onStep() override;
};

}  // namespace game
