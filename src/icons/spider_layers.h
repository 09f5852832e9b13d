// The spider's family: two layers, no third. They take size and mirror
// already when they are made, follow `P_SPIDER_NORMAL` at the runner's x in
// every step handler, and run the chosen spider's cycle at half a frame a
// step whatever the spider does; they do not take the spider's alpha.
#pragma once

#include "core/game_object.h"
#include "icons/icon_choices.h"
#include "icons/three_layer_icon.h"

namespace game {

// The spider icons with pictures are numbered 1 to this.
inline constexpr int kLastSpiderIcon = kDrawnIcons[static_cast<int>(IconCategory::Spider)].last;
inline constexpr double kSpiderCycleSpeed = 0.5;

LayerFollow spiderFollow();

// A spider layer; Self gives kPrefix, kSuffix and kTint.
template <class Self>
class SpiderLayer : public GameObject<Self> {
public:
    void onCreate() override {
        const GameState& s = gs(*this);
        this->angle = s.xang.real();
        size.tamano = s.teni.real();
        transformMirrored(*this, size, 1);
    }
    void onBeginStep() override { followStep(*this, size, spiderFollow()); }
    void onStep() override {
        followStep(*this, size, spiderFollow());
        transformMirrored(*this, size, 1);
    }
    void onEndStep() override {
        followStep(*this, size, spiderFollow());
        this->animSpeed = kSpiderCycleSpeed;
        tintLayer(*this, Self::kTint);
        selectIconSprite(*this, Self::kPrefix, Self::kSuffix, gs(*this).spidersxd[0], 1, kLastSpiderIcon);
    }

    LayerSize size;
};

}  // namespace game
