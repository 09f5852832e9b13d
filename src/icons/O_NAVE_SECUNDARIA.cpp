#include "icons/O_NAVE_SECUNDARIA.h"

#include "icons/O_CUBE_NAVE_01.h"
#include "icons/O_CUBE_NAVE_XD.h"
#include "icons/O_NAVE_TERCERA.h"

namespace game {

void O_NAVE_SECUNDARIA::describe(eng::TypeBuilder<O_NAVE_SECUNDARIA>& t) {
    t.name("O_NAVE_SECUNDARIA").sprite(kSheet).depth(-101);
}

void O_NAVE_SECUNDARIA::onCreate() {
    eng::World& w = world();
    // The rider first: it places itself by this layer before it is drawn.
    w.create<O_CUBE_NAVE_01>(x, y);
    w.create<O_CUBE_NAVE_XD>(x, y);
    followAndTransform();
    w.create<O_NAVE_TERCERA>(x, y);
}

void O_NAVE_SECUNDARIA::onDestroy() { world().destroyAll<O_NAVE_TERCERA>(); }

}  // namespace game
