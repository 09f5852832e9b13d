// The level runner, reached by name: the effects and the view follow its x
// but need none of its own state.
#pragma once

#include "engine/world.h"

namespace game {

// The active level runner `object294`, or nullptr.
inline eng::Instance* runner(eng::World& w) { return w.find(eng::TypeRegistry::global().byName("object294")); }

}  // namespace game
