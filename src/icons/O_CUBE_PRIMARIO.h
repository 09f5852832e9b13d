// Layer 1 of the cube's icon: the chosen cube icon in colour 1, standing on
// the cube at the runner's x, turned by the cube's spin, never mirrored.
#pragma once

#include "core/game_object.h"
#include "icons/three_layer_icon.h"

namespace game {

class O_CUBE_PRIMARIO : public GameObject<O_CUBE_PRIMARIO> {
public:
    static void describe(eng::TypeBuilder<O_CUBE_PRIMARIO>& t);
    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;

    LayerSize size;
};

// The cube's layers follow the cube, at the runner's x.
inline LayerFollow cubeFollow() {
    static const NamedType kMode{"P_BALL_NORMAL"};
    return followModeAtRunner(kMode);
}

// The cube icons are numbered 0 to this.
inline constexpr int kLastCubeIcon = 142;
// A size no transform matches: layer 1 shows nothing of its own until its
// first end step.
inline constexpr double kUnmatchedSize = 0.2;

}  // namespace game
