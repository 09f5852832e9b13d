#include "icons/O_CUBE_SECUNDARIO.h"

#include "icons/O_CUBE_PRIMARIO.h"
#include "icons/O_CUBE_TERCERO.h"
#include "level/P_BALL_NORMAL.h"

namespace game {

void O_CUBE_SECUNDARIO::describe(eng::TypeBuilder<O_CUBE_SECUNDARIO>& t) {
    t.name("O_CUBE_SECUNDARIO").sprite("S_ICONOS_CUBO_2").depth(-101);
}

void O_CUBE_SECUNDARIO::onCreate() {
    xscale = yscale = 0;
    followStep(*this, size, eng::typeOf<P_BALL_NORMAL>());
    world().create<O_CUBE_TERCERO>(x, y);
}

void O_CUBE_SECUNDARIO::onDestroy() { world().destroyAll<O_CUBE_TERCERO>(); }

void O_CUBE_SECUNDARIO::onBeginStep() { followStep(*this, size, eng::typeOf<P_BALL_NORMAL>()); }
void O_CUBE_SECUNDARIO::onStep() { followStep(*this, size, eng::typeOf<P_BALL_NORMAL>()); }

void O_CUBE_SECUNDARIO::onEndStep() {
    followStep(*this, size, eng::typeOf<P_BALL_NORMAL>());
    tintLayer(*this, LayerTint::Colour2);
    selectFrame(*this, "S_ICONOS_CUBO_2", gs(*this).cuadrado[0], kLastCubeIcon);
    transformLayer(*this, size, 1, Mirror::None);
}

}  // namespace game
