// Layer 1, in colour 1, of the robot's icon.
#pragma once

#include "icons/robot_layers.h"

namespace game {

// RobotLayer's step handlers read kRun, kRising and kTint from this class at compile time, so it
// supplies only data and overrides no handler of its own.
class O_ROBOT_PRIMARIO : public RobotLayer<O_ROBOT_PRIMARIO> {
public:
    static void describe(eng::TypeBuilder<O_ROBOT_PRIMARIO>& t) {
        t.name("O_ROBOT_PRIMARIO").sprite("S_ROBOT_PRIMO_01").depth(-100);
    }

    static constexpr const char* kRun = "S_ROBOT_PRIMO_";
    static constexpr const char* kRising = "S_ROBOT_SALTO_PRIMO";
    static constexpr LayerTint kTint = LayerTint::Colour1;
};

}  // namespace game
