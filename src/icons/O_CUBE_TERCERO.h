// Layer 3 of the cube's icon: the untinted details, drawn on top; it goes
// only with layer 2.
#pragma once

#include "core/game_object.h"
#include "icons/three_layer_icon.h"

namespace game {

class O_CUBE_TERCERO : public GameObject<O_CUBE_TERCERO> {
public:
    static void describe(eng::TypeBuilder<O_CUBE_TERCERO>& t);
    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;

    LayerSize size;
};

}  // namespace game
