// The decorations that low detail leaves out remove themselves at creation.
#pragma once

#include "core/game_object.h"

namespace game {

// Removes `self` when low detail is on; true when it did.
inline bool removeInLowDetail(eng::Instance& self) {
    if (gs(self).pobre != 1) return false;
    self.world().destroy(self);
    return true;
}

}  // namespace game
