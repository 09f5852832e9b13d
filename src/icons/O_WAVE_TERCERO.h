// Layer 3 of the wave's icon: the untinted details; it goes with layer 2.
#pragma once

#include "icons/wave_layers.h"

namespace game {

class O_WAVE_TERCERO : public WaveLayer<O_WAVE_TERCERO> {
public:
    static void describe(eng::TypeBuilder<O_WAVE_TERCERO>& t) { t.name("O_WAVE_TERCERO").sprite(kSheet).depth(-102); }

    static constexpr const char* kSheet = "S_WAVE_TERCERO";
    static constexpr LayerTint kTint = LayerTint::None;
};

}  // namespace game
