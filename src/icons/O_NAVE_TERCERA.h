// Layer 3 of the ship's icon: the untinted details; it goes with layer 2.
#pragma once

#include "icons/ship_layers.h"

namespace game {

class O_NAVE_TERCERA : public ShipLayer<O_NAVE_TERCERA> {
public:
    static void describe(eng::TypeBuilder<O_NAVE_TERCERA>& t) { t.name("O_NAVE_TERCERA").sprite(kSheet).depth(-102); }

    static constexpr const char* kSheet = "S_NAVE_TERCERA";
    static constexpr LayerTint kTint = LayerTint::None;
};

}  // namespace game
