// Layer 2 of the ship's icon, in colour 2. It makes the cube rider and layer
// 3, and takes layer 3 with it when it goes.
#pragma once

#include "icons/ship_layers.h"

namespace game {

class O_NAVE_SECUNDARIA : public ShipLayer<O_NAVE_SECUNDARIA> {
public:
    static void describe(eng::TypeBuilder<O_NAVE_SECUNDARIA>& t);
    void onCreate() override;
    void onDestroy() override;

    static constexpr const char* kSheet = "S_NAVE_SECUNDARIA";
    static constexpr LayerTint kTint = LayerTint::Colour2;
};

}  // namespace game
