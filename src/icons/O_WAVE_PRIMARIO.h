// Layer 1 of the wave's icon, in colour 1.
#pragma once

#include "icons/wave_layers.h"

namespace game {

class O_WAVE_PRIMARIO : public WaveLayer<O_WAVE_PRIMARIO> {
public:
    static void describe(eng::TypeBuilder<O_WAVE_PRIMARIO>& t) { t.name("O_WAVE_PRIMARIO").sprite(kSheet).depth(-100); }

    static constexpr const char* kSheet = "S_WAVE_PRIMARIO";
    static constexpr LayerTint kTint = LayerTint::Colour1;
};

}  // namespace game
