// The robot's family: two layers, no third. They follow `P_ROBOT_NORMAL` at
// the runner's x in every step handler; the begin step picks the icon's
// running sprite, or its still rising picture while `vuela` is 1; the step
// mirrors by direction and gravity; the end step runs the cycle at half a
// frame a step and tints.
#pragma once

#include <string_view>

#include "core/game_object.h"
#include "icons/icon_choices.h"
#include "icons/three_layer_icon.h"

namespace game {

// The robot icons with pictures are numbered 1 to this.
inline constexpr int kLastRobotIcon = kDrawnIcons[static_cast<int>(IconCategory::Robot)].last;
inline constexpr double kRobotCycleSpeed = 0.5;

LayerFollow robotFollow();
// Running sprite "<run>NN" of icon n, or frame n - 1 of the rising sheet.
void robotPicture(eng::Instance& layer, std::string_view run, std::string_view rising);

// A robot layer; Self gives kRun, kRising and kTint.
template <class Self>
class RobotLayer : public GameObject<Self> {
public:
    void onBeginStep() override {
        followStep(*this, size, robotFollow());
        robotPicture(*this, Self::kRun, Self::kRising);
    }
    void onStep() override {
        followStep(*this, size, robotFollow());
        transformMirrored(*this, size, 1);
    }
    void onEndStep() override {
        followStep(*this, size, robotFollow());
        this->animSpeed = kRobotCycleSpeed;
        tintLayer(*this, Self::kTint);
    }

    LayerSize size;
};

}  // namespace game
