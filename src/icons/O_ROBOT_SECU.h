// Layer 2, in colour 2, of the robot's icon.
#pragma once

#include "icons/robot_layers.h"

namespace game {

// Both robot layers run the same RobotLayer code on the same icon number, so icon n needs a sprite
// under both prefixes for the layers to match.
class O_ROBOT_SECU : public RobotLayer<O_ROBOT_SECU> {
public:
    static void describe(eng::TypeBuilder<O_ROBOT_SECU>& t) {
        t.name("O_ROBOT_SECU").sprite("S_ROBOT_SECU_01").depth(-101);
    }

    static constexpr const char* kRun = "S_ROBOT_SECU_";
    static constexpr const char* kRising = "S_ROBOT_SALTO_SECU";
    static constexpr LayerTint kTint = LayerTint::Colour2;
};

}  // namespace game
