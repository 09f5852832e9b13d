// Layer 1 of the ship's icon, in colour 1.
#pragma once

#include "icons/ship_layers.h"

namespace game {

class O_NAVE_PRIMARIA : public ShipLayer<O_NAVE_PRIMARIA> {
public:
    static void describe(eng::TypeBuilder<O_NAVE_PRIMARIA>& t) { t.name("O_NAVE_PRIMARIA").sprite(kSheet).depth(-100); }

    static constexpr const char* kSheet = "S_NAVE_NORMAL_02";
    static constexpr LayerTint kTint = LayerTint::Colour1;
};

}  // namespace game
