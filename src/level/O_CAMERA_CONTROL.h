// A camera marker of the ship's direction portals; it has no behaviour.
#pragma once

#include "core/game_object.h"

namespace game {

class O_CAMERA_CONTROL : public GameObject<O_CAMERA_CONTROL> {
public:
    static void describe(eng::TypeBuilder<O_CAMERA_CONTROL>& t) { t.name("O_CAMERA_CONTROL").visible(false); }
};

}  // namespace game
