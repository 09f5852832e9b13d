// The wave's family: its three layers follow `P_WAVE_NORMAL` at the runner's
// x in every step handler, turn by `xang` and are never mirrored; the size
// transform closes the step and the end step.
#pragma once

#include "core/game_object.h"
#include "icons/icon_choices.h"
#include "icons/three_layer_icon.h"

namespace game {

// The wave icons are numbered 0 to this.
inline constexpr int kLastWaveIcon = kDrawnIcons[static_cast<int>(IconCategory::Wave)].last;

LayerFollow waveFollow();

// A wave layer; Self gives kSheet and kTint.
template <class Self>
class WaveLayer : public GameObject<Self> {
public:
    void onCreate() override { this->animSpeed = 0; }
    void onBeginStep() override { followStep(*this, size, waveFollow()); }
    void onStep() override {
        followStep(*this, size, waveFollow());
        transformLayer(*this, size, 1, Mirror::None);
    }
    void onEndStep() override {
        followStep(*this, size, waveFollow());
        tintAndFrame(*this, Self::kTint, Self::kSheet, gs(*this).wavexd[0], kLastWaveIcon);
        transformLayer(*this, size, 1, Mirror::None);
    }

    LayerSize size;
};

}  // namespace game
