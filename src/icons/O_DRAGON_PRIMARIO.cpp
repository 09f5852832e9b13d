#include "icons/O_DRAGON_PRIMARIO.h"

namespace game {

namespace {

constexpr double kMadeSize = 0.5;

// Its size copy from `teni`, and where it stands: the scale waits for the step.
void copySizeAndFollow(O_DRAGON_PRIMARIO& f) {
    f.size.tamano = gs(f).teni.real();
    standOnFollowed(f, dragonFollow());
}

}  // namespace

void O_DRAGON_PRIMARIO::describe(eng::TypeBuilder<O_DRAGON_PRIMARIO>& t) {
    t.name("O_DRAGON_PRIMARIO").sprite("S_DRAGON_PRIMARIO").depth(-90);
}

void O_DRAGON_PRIMARIO::onCreate() {
    size.tamano = kMadeSize;
    transformLayer(*this, size, 1, Mirror::None);
    angle = 0;
}

void O_DRAGON_PRIMARIO::onBeginStep() { copySizeAndFollow(*this); }

void O_DRAGON_PRIMARIO::onStep() { transformLayer(*this, size, 1, Mirror::None); }

void O_DRAGON_PRIMARIO::onEndStep() { copySizeAndFollow(*this); }

}  // namespace game
