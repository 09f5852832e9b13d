// Layer 2 of the cube's icon, in colour 2. It owns layer 3: makes it at its
// creation and takes every layer 3 with it when it goes.
#pragma once

#include "core/game_object.h"
#include "icons/three_layer_icon.h"

namespace game {

class O_CUBE_SECUNDARIO : public GameObject<O_CUBE_SECUNDARIO> {
public:
    static void describe(eng::TypeBuilder<O_CUBE_SECUNDARIO>& t);
    void onCreate() override;
    void onDestroy() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;

    LayerSize size;
};

}  // namespace game
