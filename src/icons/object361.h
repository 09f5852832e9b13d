// The 3D set's cube skin: room content, no code makes it. It follows the
// cube at the runner's x in its step only, at a fixed scale, upright, and
// plays its frames one a step; the cube's landing resets it to frame 0.
#pragma once

#include "core/game_object.h"

namespace game {

class object361 : public GameObject<object361> {
public:
    static void describe(eng::TypeBuilder<object361>& t);
    void onStep() override;
};

}  // namespace game
