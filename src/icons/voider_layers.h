// The voider's family: three layers that the voider makes itself and that no
// kill list names. They stand upright, mirror by direction and gravity, pick
// the chosen voider's sprites in the begin step and run them from frame 0 at
// one frame a step for as long as they live. Each is tagged with the voider
// that made it, so a voider's removal and layer 1's chain take only their
// own set.
#pragma once

#include <cstdint>

#include "core/game_object.h"
#include "icons/icon_choices.h"
#include "icons/three_layer_icon.h"

namespace game {

// The voider icons with pictures are numbered 1 to this.
inline constexpr int kLastVoiderIcon = kDrawnIcons[static_cast<int>(IconCategory::Voider)].last;

LayerFollow voiderFollow();
std::uint64_t voiderMaker(eng::World& w);
// Upright, the size mirrored by direction and gravity.
void voiderTransform(eng::Instance& layer, const LayerSize& size);

// A voider layer; Self gives kPrefix and kTint.
template <class Self>
class VoiderLayer : public GameObject<Self> {
public:
    void onCreate() override {
        madeBy = voiderMaker(this->world());
        size.tamano = kHalf;
        voiderTransform(*this, size);
    }
    void onBeginStep() override {
        size.tamano = gs(*this).teni.real();
        standOnFollowed(*this, voiderFollow());
        selectIconSprite(*this, Self::kPrefix, "", gs(*this).voider[0], 1, kLastVoiderIcon);
    }
    void onStep() override { voiderTransform(*this, size); }
    void onEndStep() override {
        standOnFollowed(*this, voiderFollow());
        tintLayer(*this, Self::kTint);
    }

    LayerSize size;
    std::uint64_t madeBy = 0;

    static constexpr double kHalf = 0.5;
};

}  // namespace game
