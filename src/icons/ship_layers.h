// The ship's family: its three layers follow `P_NAVE_NORMAL` at the runner's
// x, tilt with `xang` (never negated) and mirror by direction and gravity;
// the transform runs in the create and the step, tint and frame in the end
// step. Its cube rider follows the ship's layer 2, 12 px toward the ship's
// top, at half the size, and mirrors by its own table.
#pragma once

#include "core/game_object.h"
#include "icons/icon_choices.h"
#include "icons/three_layer_icon.h"

namespace game {

// The ship icons are numbered 0 to this.
inline constexpr int kLastShipIcon = kDrawnIcons[static_cast<int>(IconCategory::Ship)].last;
// The rider stands this far from the ship's layer 2, at every size.
inline constexpr double kShipRiderOffset = 12;

LayerFollow shipFollow();

// Rider follow step: angle, size, and the place 12 px toward the top of the
// ship's layer 2 under gravity 1 or -1; another gravity keeps the place.
void shipRiderFollow(eng::Instance& layer, LayerSize& size);
// Rider transform: half the size, mirrored by direction and by gravity 1
// against any other value.
void shipRiderTransform(eng::Instance& layer, const LayerSize& size);

// A ship layer; Self gives kSheet and kTint.
template <class Self>
class ShipLayer : public GameObject<Self> {
public:
    void onCreate() override { followAndTransform(); }
    void onBeginStep() override { followStep(*this, size, shipFollow()); }
    void onStep() override {
        followStep(*this, size, shipFollow());
        transformMirrored(*this, size, 1);
    }
    void onEndStep() override {
        followStep(*this, size, shipFollow());
        tintAndFrame(*this, Self::kTint, Self::kSheet, gs(*this).navesp[0], kLastShipIcon);
    }

    LayerSize size;

protected:
    // The create's follow step and transform.
    void followAndTransform() {
        this->animSpeed = 0;
        followStep(*this, size, shipFollow());
        transformMirrored(*this, size, 1);
    }
};

// A rider layer of the ship; Self gives kSheet and kTint.
template <class Self>
class ShipRiderLayer : public GameObject<Self> {
public:
    void onCreate() override {
        this->xscale = this->yscale = 0;
        this->animSpeed = 0;
        shipRiderFollow(*this, size);
        shipRiderTransform(*this, size);
    }
    void onBeginStep() override { shipRiderFollow(*this, size); }
    void onStep() override {
        shipRiderFollow(*this, size);
        shipRiderTransform(*this, size);
    }
    void onEndStep() override {
        shipRiderFollow(*this, size);
        tintAndFrame(*this, Self::kTint, Self::kSheet, gs(*this).cuadrado[0], kLastCubeIconNumber);
    }

    LayerSize size;

    static constexpr int kLastCubeIconNumber = kDrawnIcons[static_cast<int>(IconCategory::Cube)].last;
};

}  // namespace game
