// The ball's family: its three layers follow `P_GRAVITY_NORMAL` at the
// runner's x and roll by themselves, 8 degrees in every begin step while the
// game is not paused; they take no angle from `xang` and are never mirrored.
#pragma once

#include "core/game_object.h"
#include "icons/icon_choices.h"
#include "icons/three_layer_icon.h"

namespace game {

// The ball icons are numbered 0 to this.
inline constexpr int kLastBallIcon = kDrawnIcons[static_cast<int>(IconCategory::Ball)].last;
inline constexpr double kBallRoll = 8;

LayerFollow ballFollow();
// The roll of one begin step by direction and gravity; 0 for no case.
double ballRoll(const GameState& s);

// A ball layer; Self gives kSheet and kTint.
template <class Self>
class BallLayer : public GameObject<Self> {
public:
    void onCreate() override {
        this->angle = 0;
        size.tamano = kHalf;
        this->xscale = this->yscale = kHalf;
        this->animSpeed = 0;
    }
    void onBeginStep() override {
        const GameState& s = gs(*this);
        size.tamano = s.teni.real();
        if (!(s.pause[0] == 0)) return;
        standOnFollowed(*this, ballFollow());
        this->angle += ballRoll(s);
    }
    void onStep() override {
        size.tamano = gs(*this).teni.real();
        standOnFollowed(*this, ballFollow());
        transformLayer(*this, size, 1, Mirror::None);
    }
    void onEndStep() override {
        size.tamano = gs(*this).teni.real();
        standOnFollowed(*this, ballFollow());
        tintAndFrame(*this, Self::kTint, Self::kSheet, gs(*this).bolitag[0], kLastBallIcon);
    }

    LayerSize size;

    static constexpr double kHalf = 0.5;
};

}  // namespace game
