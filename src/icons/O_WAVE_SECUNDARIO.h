// Layer 2 of the wave's icon, in colour 2. It makes layer 3 and takes every
// layer 3 with it when it goes.
#pragma once

#include "icons/O_WAVE_TERCERO.h"

namespace game {

class O_WAVE_SECUNDARIO : public WaveLayer<O_WAVE_SECUNDARIO> {
public:
    static void describe(eng::TypeBuilder<O_WAVE_SECUNDARIO>& t) {
        t.name("O_WAVE_SECUNDARIO").sprite(kSheet).depth(-101);
    }
    void onCreate() override {
        WaveLayer::onCreate();
        world().create<O_WAVE_TERCERO>(x, y);
    }
    void onDestroy() override { world().destroyAll<O_WAVE_TERCERO>(); }

    static constexpr const char* kSheet = "S_WAVE_SECUNDARIO";
    static constexpr LayerTint kTint = LayerTint::Colour2;
};

}  // namespace game
