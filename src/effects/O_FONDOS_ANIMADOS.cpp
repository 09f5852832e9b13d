/*
 * Picks a random picture for the backdrop and holds it one pixel inside the view's corner. When
 * fondoanimado is 0, creating one backdrop repicks every active one as well; when it is 1, the new
 * one destroys itself. Any other value leaves the sprite, scale and angle as placed.
 */
#include "effects/O_FONDOS_ANIMADOS.h"

#include <array>
#include <string_view>

namespace game {

namespace {
// The ten backdrop sprites, the game's sprites 481 to 490 in order.
constexpr std::array<std::string_view, 10> kBackdrops{
    "S_FONDO_ANIMADO_481", "S_FONDO_ANIMADO_482", "S_FONDO_ANIMADO_483", "S_FONDO_ANIMADO_484", "S_FONDO_ANIMADO_485",
    "S_FONDO_ANIMADO_486", "S_FONDO_ANIMADO_487", "S_FONDO_ANIMADO_488", "S_FONDO_ANIMADO_489", "S_FONDO_ANIMADO_490",
};
constexpr double kShownScale = 2.1;
constexpr double kCornerInset = 1;

void repick(eng::Instance& inst) {
    eng::World& w = inst.world();
    // The bound is the highest index wanted, hence size minus one: irandom(9) for ten sprites.
    const auto pick = static_cast<std::size_t>(w.irandom(static_cast<int>(kBackdrops.size()) - 1));
    inst.setSprite(w.sprite(kBackdrops[pick]));
}
}  // namespace

void O_FONDOS_ANIMADOS::describe(eng::TypeBuilder<O_FONDOS_ANIMADOS>& t) {
    t.name("O_FONDOS_ANIMADOS").sprite("S_FONDO_ANIMADO_481").depth(200000);
}

void O_FONDOS_ANIMADOS::onCreate() {
    const eng::Value& shown = gs(*this).fondoanimado[0];
    if (shown == 0) {
        // Records whether the loop reached this instance, so that it gets one pick whether or not
        // forEach already visits an object still being created.
        bool self = false;
        world().forEach<O_FONDOS_ANIMADOS>([&](O_FONDOS_ANIMADOS& o) {
            self = self || &o == this;
            repick(o);
        });
        if (!self) repick(*this);
        xscale = yscale = kShownScale;
        angle = 0;
    } else if (shown == 1) {
        world().destroy(*this);
    }
}

void O_FONDOS_ANIMADOS::onStep() {
    x = world().view().x + kCornerInset;
    y = world().view().y + kCornerInset;
}

void repickAnimatedBackgrounds(eng::World& w) {
    w.forEach<O_FONDOS_ANIMADOS>([](O_FONDOS_ANIMADOS& o) { repick(o); });
}

}  // namespace game
