// The swing's family: two layers, no third, and a flame. The layers follow
// `P_SWING_NORMAL` at the runner's x and mirror left to right while the run
// goes left, never upside down; the flame stands on the swing itself, is
// never mirrored and shows direction and gravity by its frame. All three
// take `xang` as their angle. Layer 1 has no motion of its own: a pause
// would otherwise carry it off.
#pragma once

#include "core/game_object.h"
#include "icons/icon_choices.h"
#include "icons/three_layer_icon.h"

namespace game {

// The swing icons are numbered 0 to this.
inline constexpr int kLastSwingIcon = kDrawnIcons[static_cast<int>(IconCategory::Swing)].last;

// Size := `teni`, angle := `xang`, then on the swing: at the runner's x
// for a layer, at the swing's own x for the flame.
void swingFollow(eng::Instance& layer, LayerSize& size, bool flame);
// Layers: the size, mirrored left to right running left.
void swingLayerTransform(eng::Instance& layer, const LayerSize& size);

// A swing layer; Self gives kSheet and kTint.
template <class Self>
class SwingLayer : public GameObject<Self> {
public:
    void onCreate() override {
        this->animSpeed = 0;
        swingFollow(*this, size, false);
        swingLayerTransform(*this, size);
    }
    void onBeginStep() override { swingFollow(*this, size, false); }
    void onStep() override {
        swingFollow(*this, size, false);
        swingLayerTransform(*this, size);
    }
    void onEndStep() override {
        swingFollow(*this, size, false);
        tintAndFrame(*this, Self::kTint, Self::kSheet, gs(*this).swingsxd[0], kLastSwingIcon);
    }

    LayerSize size;
};

}  // namespace game
