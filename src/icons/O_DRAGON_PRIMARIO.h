// The dragon's follower: one untinted picture of its own that stands on the
// dragon at the runner's x, upright and never mirrored, at the size the last
// publishing mode left in `teni` (the dragon publishes none). Only a later
// dragon removes it, so it stays where the dragon last was when the dragon
// goes.
#pragma once

#include "core/game_object.h"
#include "core/named_types.h"
#include "icons/three_layer_icon.h"

namespace game {

class O_DRAGON_PRIMARIO : public GameObject<O_DRAGON_PRIMARIO> {
public:
    static void describe(eng::TypeBuilder<O_DRAGON_PRIMARIO>& t);
    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;

    LayerSize size;
};

// The follower stands on the dragon, at the runner's x.
inline LayerFollow dragonFollow() {
    static const NamedType kMode{"P_DRAGON_NORMAL"};
    return followModeAtRunner(kMode);
}

}  // namespace game
