/*
 * Chooses the robot's picture from the icon number and vuela: 0 takes the running sprite, 1 a
 * frame of the rising sheet, and another value changes nothing. An icon number out of range leaves
 * the layer as it was.
 */
#include "icons/robot_layers.h"

namespace game {

LayerFollow robotFollow() {
    static const NamedType kMode{"P_ROBOT_NORMAL"};
    return followModeAtRunner(kMode);
}

void robotPicture(eng::Instance& layer, std::string_view run, std::string_view rising) {
    const GameState& s = layer.world().state<GameState>();
    const std::optional<int> n = iconNumber(s.robotico[0], 1, kLastRobotIcon);
    if (!n) return;
    if (s.vuela[0] == 0) {
        selectIconSprite(layer, run, "", s.robotico[0], 1, kLastRobotIcon);
    } else if (s.vuela[0] == 1) {
        const eng::SpriteId sheet = layer.world().sprite(rising);
        if (sheet == eng::kNoSprite) return;
        layer.setSprite(sheet);
        // Icons count from 1 and frames from 0, so icon 26 shows frame 25.
        layer.frame = *n - 1;
        layer.animSpeed = 0;
    }
}

}  // namespace game
