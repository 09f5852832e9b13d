// The menu floor strip: runs left at 15 px a step, purple in play styles 1
// and 2, and once wholly outside the room comes back in at (5052, 770) as a
// new strip, so a room's strips loop for as long as it lasts.
#pragma once

#include "core/game_object.h"

namespace game {

class O_PISO_MENU_XD : public GameObject<O_PISO_MENU_XD> {
public:
    static constexpr double kSpeed = -15;
    static constexpr double kReturnX = 5052, kReturnY = 770;
    static constexpr std::uint32_t kPurple = 128 * 65536 + 128;  // red 128, green 0, blue 128

    static void describe(eng::TypeBuilder<O_PISO_MENU_XD>& b) {
        b.name("O_PISO_MENU_XD").sprite("S_PISO_MENU_XD").depth(9000);
    }
    void onCreate() override { setHspeed(kSpeed); }
    void onStep() override {
        // In the 3D play style the tint stays as it was.
        const GameState& s = gs(*this);
        if (s.juego == 1 || s.juego == 2) {
            blend = kPurple;
            alpha = 1;
        }
    }
    void onOutsideRoom() override {
        world().create<O_PISO_MENU_XD>(kReturnX, kReturnY);
        world().destroy(*this);
    }
};

}  // namespace game
