// Layer 2 of the UFO's icon, in colour 2. It makes layer 3 and takes its own
// layer 3 with it when it goes.
#pragma once

#include "icons/O_UFO_TERCERO.h"

namespace game {

class O_UFO_SECUNDARIO : public UfoLayer<O_UFO_SECUNDARIO> {
public:
    static void describe(eng::TypeBuilder<O_UFO_SECUNDARIO>& t) {
        t.name("O_UFO_SECUNDARIO").sprite(kSheet).depth(-101);
    }
    void onCreate() override {
        UfoLayer::onCreate();
        world().create<O_UFO_TERCERO>(x, y);
    }
    void onDestroy() override { destroyMadeBy<O_UFO_TERCERO>(world(), madeBy); }

    static constexpr const char* kSheet = "S_UFO_SECUNDARIO";
    static constexpr LayerTint kTint = LayerTint::Colour2;
};

}  // namespace game
