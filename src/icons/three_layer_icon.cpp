#include "icons/three_layer_icon.h"

#include <array>
#include <cmath>

#include "core/game_state.h"
#include "icons/icon_palette.h"

namespace game {

namespace {

constexpr std::array<double, 4> kLayerSizes{0.25, 0.5, 0.75, 1};

}  // namespace

void standOnFollowed(eng::Instance& layer, const LayerFollow& follow) {
    eng::World& w = layer.world();
    eng::Instance* f = follow.followed == eng::kNoType ? nullptr : w.find(follow.followed);
    if (!f) return;
    eng::Instance* xs = follow.xSource == eng::kNoType ? nullptr : w.find(follow.xSource);
    if (xs) layer.x = xs->x;
    layer.y = f->y;
}

void followStep(eng::Instance& layer, LayerSize& size, const LayerFollow& follow) {
    const GameState& s = layer.world().state<GameState>();
    layer.angle = s.xang.real();
    size.tamano = s.teni.real();
    standOnFollowed(layer, follow);
}

void tintLayer(eng::Instance& layer, LayerTint tint) {
    if (tint == LayerTint::None) return;
    const GameState& s = layer.world().state<GameState>();
    if (auto c = iconPaletteColour(s.color[static_cast<int>(tint)])) {
        layer.blend = *c;
        layer.alpha = 1;
    }
}

void selectFrame(eng::Instance& layer, std::string_view sheet, const eng::Value& icon, int lastIcon) {
    if (!icon.isReal()) return;
    const double n = std::round(icon.real());
    if (!(icon == n) || n < 0 || n > lastIcon) return;
    const eng::SpriteId id = layer.world().sprite(sheet);
    if (id == eng::kNoSprite) return;
    layer.setSprite(id);
    layer.frame = n;
    layer.animSpeed = 0;
}

void transformLayer(eng::Instance& layer, const LayerSize& size, double factor, Mirror m) {
    for (double known : kLayerSizes) {
        if (!eng::realEquals(size.tamano, known)) continue;
        const int code = static_cast<int>(m);
        layer.xscale = factor * known * ((code & static_cast<int>(Mirror::Horizontal)) ? -1 : 1);
        layer.yscale = factor * known * ((code & static_cast<int>(Mirror::Vertical)) ? -1 : 1);
        return;
    }
}

}  // namespace game
