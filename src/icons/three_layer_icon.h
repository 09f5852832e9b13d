// The rule every icon layer object follows: each step it copies the
// published angle and size, stands on the object it follows, takes its tint
// from the icon palette, selects the chosen icon's frame and scales itself by
// the size. A value with no case leaves what it governs as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/named_types.h"
#include "engine/world.h"

namespace game {

// Which of the player's colours a layer takes; layer 3 takes none.
enum class LayerTint : int { None = 0, Colour1 = 1, Colour2 = 2 };

// Mirror code of a transform: bit 0 mirrors horizontally, bit 1 vertically.
enum class Mirror : int { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// A layer's own copy of the published size.
struct LayerSize {
    double tamano = 0;
};

// What a layer follows, handed by its family: the mode object whose y it
// takes, and the object whose x it takes.
struct LayerFollow {
    eng::TypeId followed = eng::kNoType;
    eng::TypeId xSource = eng::kNoType;
};

// While an active instance of the followed type exists, x := the x source's
// x (kept when there is none) and y := the followed one's y.
void standOnFollowed(eng::Instance& layer, const LayerFollow& follow);
// Follow step: angle := `xang`, size := `teni`, then standOnFollowed.
void followStep(eng::Instance& layer, LayerSize& size, const LayerFollow& follow);
// A family's layers follow its mode object at the runner's x.
LayerFollow followModeAtRunner(const NamedType& mode);
// Tint by the layer's colour index; no entry keeps the blend.
void tintLayer(eng::Instance& layer, LayerTint tint);
// Frame n of `sheet` when the icon number is a whole number 0..lastIcon.
void selectFrame(eng::Instance& layer, std::string_view sheet, const eng::Value& icon, int lastIcon);
// The end step of most layers: tint, then frame n of `sheet` for icon n.
void tintAndFrame(eng::Instance& layer, LayerTint tint, std::string_view sheet, const eng::Value& icon, int lastIcon);
// Scale f * size on both axes, signs by the mirror code, for the four sizes.
void transformLayer(eng::Instance& layer, const LayerSize& size, double factor, Mirror m);
// transformLayer by the mirror code of the run direction and gravity; with a
// value outside that table nothing is set.
void transformMirrored(eng::Instance& layer, const LayerSize& size, double factor);
// True for the four sizes a transform follows.
bool isLayerSize(double size);

// The mirror code of a run direction (0 right, 1 left) and a gravity sign
// (1 ground below, -1 above); nothing for a value outside those.
std::optional<Mirror> mirrorFor(const eng::Value& dimension, const eng::Value& gravedad);
// The same table read from the game state.
std::optional<Mirror> mirrorNow(eng::World& w);

// Sprite "<prefix>NN<suffix>" (NN the icon number, two digits) when the icon
// is a whole number first..last; frame and animation speed are kept.
void selectIconSprite(eng::Instance& layer, std::string_view prefix, std::string_view suffix, const eng::Value& icon,
                      int first, int last);
// The whole icon number within first..last, or nothing.
std::optional<int> iconNumber(const eng::Value& icon, int first, int last);

// The serial of the newest active instance of `maker`, 0 with none: the
// mode object that is making a layer right now.
std::uint64_t newestSerial(eng::World& w, eng::TypeId maker);
// Removes every active L whose `madeBy` is `serial`; a layer another mode
// object made is spared.
template <class L>
void destroyMadeBy(eng::World& w, std::uint64_t serial) {
    for (eng::Instance* i : w.instancesOf(eng::typeOf<L>())) {
        if (i->alive() && static_cast<L*>(i)->madeBy == serial) w.destroy(*i);
    }
}

}  // namespace game
