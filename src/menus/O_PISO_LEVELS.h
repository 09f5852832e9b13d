// The second floor strip: still, and back at (2000, 600) whenever it lies
// wholly outside the room.
#pragma once

#include "core/game_object.h"

namespace game {

class O_PISO_LEVELS : public GameObject<O_PISO_LEVELS> {
public:
    static constexpr double kReturnX = 2000, kReturnY = 600;

    static void describe(eng::TypeBuilder<O_PISO_LEVELS>& b) {
        b.name("O_PISO_LEVELS").sprite("S_PISO_LEVELS").depth(9000);
    }
    void onOutsideRoom() override {
        world().create<O_PISO_LEVELS>(kReturnX, kReturnY);
        world().destroy(*this);
    }
};

}  // namespace game
