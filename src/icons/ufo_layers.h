// The UFO's family: its three layers follow `P_UFO_NORMAL` at the runner's x
// in the begin and end steps, stand upright, and mirror by direction and
// gravity in the step. Its cube rider stands on layer 1, 3, 7, 10 or 12 px
// toward the UFO's top by size, at half the size, turned by `xang`.
//
// Every member is tagged with the UFO that made it, so a UFO's removal (and
// layer 2's and rider layer 2's chains) takes only its own set: at a UFO
// portal the new UFO's set, made before the old one goes, stays.
#pragma once

#include <cstdint>

#include "core/game_object.h"
#include "icons/icon_choices.h"
#include "icons/three_layer_icon.h"

namespace game {

// The UFO icons are numbered 0 to this.
inline constexpr int kLastUfoIcon = kDrawnIcons[static_cast<int>(IconCategory::Ufo)].last;

LayerFollow ufoFollow();
// The UFO being made right now (the newest one).
std::uint64_t ufoMaker(eng::World& w);
// Size := `teni`; on the UFO at the runner's x.
void ufoFollowStep(eng::Instance& layer, LayerSize& size);
// Upright, scaled by the size, mirrored by direction and gravity.
void ufoTransform(eng::Instance& layer, const LayerSize& size);

// The rider's offset toward the UFO's top for a size; nothing for another.
std::optional<double> ufoRiderOffset(double size);
// Rider follow step: angle := `xang`, size := `teni`, and on the UFO's layer
// 1 by the offset while the size has one.
void ufoRiderFollow(eng::Instance& layer, LayerSize& size);
void ufoRiderTransform(eng::Instance& layer, const LayerSize& size);

// A UFO layer; Self gives kSheet and kTint.
template <class Self>
class UfoLayer : public GameObject<Self> {
public:
    void onCreate() override {
        madeBy = ufoMaker(this->world());
        size.tamano = kHalf;
        this->angle = 0;
        this->animSpeed = 0;
        ufoTransform(*this, size);
    }
    void onBeginStep() override { ufoFollowStep(*this, size); }
    void onStep() override { ufoTransform(*this, size); }
    void onEndStep() override {
        ufoFollowStep(*this, size);
        tintAndFrame(*this, Self::kTint, Self::kSheet, gs(*this).ufitocx[0], kLastUfoIcon);
    }

    LayerSize size;
    std::uint64_t madeBy = 0;

    static constexpr double kHalf = 0.5;
};

// A rider layer of the UFO; Self gives kSheet and kTint.
template <class Self>
class UfoRiderLayer : public GameObject<Self> {
public:
    void onCreate() override {
        madeBy = ufoMaker(this->world());
        this->xscale = this->yscale = 0;
        this->animSpeed = 0;
    }
    void onBeginStep() override { ufoRiderFollow(*this, size); }
    void onStep() override {
        ufoRiderFollow(*this, size);
        ufoRiderTransform(*this, size);
    }
    void onEndStep() override {
        ufoRiderFollow(*this, size);
        tintAndFrame(*this, Self::kTint, Self::kSheet, gs(*this).cuadrado[0], kLastRiderIcon);
    }

    LayerSize size;
    std::uint64_t madeBy = 0;

    static constexpr int kLastRiderIcon = kDrawnIcons[static_cast<int>(IconCategory::Cube)].last;
};

}  // namespace game
