// The voider, mode code 11: a press while it stands on its ground carries it
// 105 px through that ground and flips the gravity, so it runs on the other
// face of the same surface. It makes its three layers itself and its own
// removal takes them.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_VOIDER_NORMAL : public GameObject<P_VOIDER_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_VOIDER_NORMAL>& t);

    void onCreate() override;
    void onDestroy() override;
    void onBeginStep() override;
    void onStep() override;

    void onBlock(O_BLOQUE_SOLIDO& block) override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;
};

// Voider motion constants.
inline constexpr double kVoiderPass = 105;
inline constexpr double kVoiderGravity = 1.4;

}  // namespace game
