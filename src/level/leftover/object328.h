// A bar's twin, removed the moment it is made.
#pragma once

#include "level/leftover/RemovedAtCreation.h"

namespace game {

class object328 : public GameObject<object328, RemovedAtCreation> {
public:
    static void describe(eng::TypeBuilder<object328>& t) { t.name("object328").sprite("S_OBJECT328"); }
};

}  // namespace game
