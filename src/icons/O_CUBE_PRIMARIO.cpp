#include "icons/O_CUBE_PRIMARIO.h"

#include "level/P_BALL_NORMAL.h"
#include "level/object294.h"

namespace game {

void O_CUBE_PRIMARIO::describe(eng::TypeBuilder<O_CUBE_PRIMARIO>& t) {
    t.name("O_CUBE_PRIMARIO").sprite("S_ICONOS_CUBO").depth(-100);
}

void O_CUBE_PRIMARIO::onCreate() {
    eng::World& w = world();
    size.tamano = kUnmatchedSize;
    if (P_BALL_NORMAL* cube = w.find<P_BALL_NORMAL>()) {
        if (object294* r = w.find<object294>()) x = r->x;
        y = cube->y;
    }
    transformLayer(*this, size, 1, Mirror::None);
}

void O_CUBE_PRIMARIO::onBeginStep() { followStep(*this, size, eng::typeOf<P_BALL_NORMAL>()); }
void O_CUBE_PRIMARIO::onStep() { followStep(*this, size, eng::typeOf<P_BALL_NORMAL>()); }

void O_CUBE_PRIMARIO::onEndStep() {
    followStep(*this, size, eng::typeOf<P_BALL_NORMAL>());
    tintLayer(*this, LayerTint::Colour1);
    selectFrame(*this, "S_ICONOS_CUBO", gs(*this).cuadrado[0], kLastCubeIcon);
    transformLayer(*this, size, 1, Mirror::None);
}

}  // namespace game
