// The swing's flame, in colour 1: it stands on the swing's own x and y and
// shows frame 0 to 3 of its sheet by run direction and gravity, never
// mirrored.
#pragma once

#include "icons/swing_layers.h"

namespace game {

class O_SWING_FLAMITA : public GameObject<O_SWING_FLAMITA> {
public:
    static void describe(eng::TypeBuilder<O_SWING_FLAMITA>& t);
    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;

    LayerSize size;

private:
    void transformAndFrame();
};

}  // namespace game
