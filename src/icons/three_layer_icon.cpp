/*
 * Carries out the follow, tint, frame and scale steps that the icon layer families share. Position
 * comes from the followed instances, angle, size and colours from the game state, which is only
 * read here. The size travels in the caller's LayerSize, so a follow step has to fill it before a
 * transform uses it. Where a lookup or a range check finds no match, the layer keeps the values it
 * already had.
 */
#include "icons/three_layer_icon.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/game_state.h"
#include "core/named_types.h"
#include "icons/icon_palette.h"

namespace game {

namespace {

// Compared through eng::realEquals; for a size outside this list transformLayer writes neither
// scale.
constexpr std::array<double, 4> kLayerSizes{0.25, 0.5, 0.75, 1};

}  // namespace

void standOnFollowed(eng::Instance& layer, const LayerFollow& follow) {
    eng::World& w = layer.world();
    // Only read: the followed need not be handed out (and settled again).
    const eng::Instance* f = follow.followed == eng::kNoType ? nullptr : w.peek(follow.followed);
    // Without the followed instance x stays as well, even when the x source still exists.
    if (!f) return;
    const eng::Instance* xs = follow.xSource == eng::kNoType ? nullptr : w.peek(follow.xSource);
    if (xs) layer.x = xs->x;
    layer.y = f->y;
}

void followStep(eng::Instance& layer, LayerSize& size, const LayerFollow& follow) {
    const GameState& s = layer.world().state<GameState>();
    // Angle and size are taken before the lookup, so they update even when there is nothing to
    // stand on.
    layer.angle = s.xang.real();
    size.tamano = s.teni.real();
    standOnFollowed(layer, follow);
}

LayerFollow followModeAtRunner(const NamedType& mode) {
    static const NamedType kRunner{"object294"};
    return {mode.id(), kRunner.id()};
}

void tintAndFrame(eng::Instance& layer, LayerTint tint, std::string_view sheet, const eng::Value& icon, int lastIcon) {
    tintLayer(layer, tint);
    selectFrame(layer, sheet, icon, lastIcon);
}

void tintLayer(eng::Instance& layer, LayerTint tint) {
    if (tint == LayerTint::None) return;
    const GameState& s = layer.world().state<GameState>();
    if (auto c = iconPaletteColour(s.color[static_cast<int>(tint)])) {
        // Blend and alpha change together: an index without a palette entry also leaves a faded
        // layer faded.
        layer.blend = *c;
        layer.alpha = 1;
    }
}

void selectFrame(eng::Instance& layer, std::string_view sheet, const eng::Value& icon, int lastIcon) {
    const std::optional<int> n = iconNumber(icon, 0, lastIcon);
    if (!n) return;
    const eng::SpriteId id = layer.world().sprite(sheet);
    // Both checks precede the first write, so a failed lookup never pairs a new frame with the old
    // sprite.
    if (id == eng::kNoSprite) return;
    layer.setSprite(id);
    layer.frame = *n;
    layer.animSpeed = 0;
}

bool isLayerSize(double size) {
    for (double known : kLayerSizes) {
        if (eng::realEquals(size, known)) return true;
    }
    return false;
}

std::optional<Mirror> mirrorFor(const eng::Value& dimension, const eng::Value& gravedad) {
    const bool right = dimension == 0, left = dimension == 1;
    const bool down = gravedad == 1, up = gravedad == -1;
    if (!(right || left) || !(down || up)) return std::nullopt;
    // Left with inverted gravity gives 1 | 2 = 3, Both; right with normal gravity gives 0, None.
    int code = left ? static_cast<int>(Mirror::Horizontal) : 0;
    if (up) code |= static_cast<int>(Mirror::Vertical);
    return static_cast<Mirror>(code);
}

std::optional<Mirror> mirrorNow(eng::World& w) {
    const GameState& s = w.state<GameState>();
    return mirrorFor(s.dimension[0], s.gravedad[0]);
}

void transformMirrored(eng::Instance& layer, const LayerSize& size, double factor) {
    if (auto m = mirrorNow(layer.world())) transformLayer(layer, size, factor, *m);
}

std::optional<int> iconNumber(const eng::Value& icon, int first, int last) {
    if (!icon.isReal()) return std::nullopt;
    const double n = std::round(icon.real());
    // A fraction differs from its rounded value (2.5 becomes 3) and is refused; the range test
    // comes before the cast to int.
    if (!(icon == n) || n < first || n > last) return std::nullopt;
    return static_cast<int>(n);
}

void selectIconSprite(eng::Instance& layer, std::string_view prefix, std::string_view suffix, const eng::Value& icon,
                      int first, int last) {
    const std::optional<int> n = iconNumber(icon, first, last);
    if (!n) return;
    char number[8];
    // Icon 7 becomes "07" and icon 12 stays "12", matching the two-digit sprite names.
    std::snprintf(number, sizeof number, "%02d", *n);
    const eng::SpriteId id = layer.world().sprite(std::string(prefix) + number + std::string(suffix));
    if (id != eng::kNoSprite) layer.setSprite(id);
}

std::uint64_t newestSerial(eng::World& w, eng::TypeId maker) {
    std::uint64_t newest = 0;
    if (maker == eng::kNoType) return newest;
    for (eng::Instance* m : w.instancesOf(maker)) {
        // The largest serial wins, so the order in which instancesOf lists them does not matter.
        if (m->alive() && m->serial() > newest) newest = m->serial();
    }
    return newest;
}

void transformLayer(eng::Instance& layer, const LayerSize& size, double factor, Mirror m) {
    for (double known : kLayerSizes) {
        if (!eng::realEquals(size.tamano, known)) continue;
        const int code = static_cast<int>(m);
        // Uses the table's value rather than the stored size, so rounding error never reaches the
        // scale. Size 0.5, factor 0.5 and Both give -0.25 on each axis.
        layer.xscale = factor * known * ((code & static_cast<int>(Mirror::Horizontal)) ? -1 : 1);
        layer.yscale = factor * known * ((code & static_cast<int>(Mirror::Vertical)) ? -1 : 1);
        return;
    }
}

}  // namespace game
