// A bar that is removed the moment it is made.
#pragma once

#include "level/leftover/RemovedAtCreation.h"

namespace game {

class O_BARRA : public GameObject<O_BARRA, RemovedAtCreation> {
public:
    static void describe(eng::TypeBuilder<O_BARRA>& t) { t.name("O_BARRA").sprite("S_BARRA"); }
};

}  // namespace game
