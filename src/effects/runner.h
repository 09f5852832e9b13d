// The level runner, reached by name: the effects and the view follow its x
// but need none of its own state.
#pragma once

#include "core/named_types.h"
#include "engine/world.h"

namespace game {

// The active level runner `object294`, or nullptr.
inline eng::Instance* runner(eng::World& w) {
    static const NamedType kRunner{"object294"};
    return findNamed(w, kRunner);
}

}  // namespace game
