#include "level/O_VIEW_1.h"

#include "core/named_types.h"

namespace game {

void O_VIEW_1::describe(eng::TypeBuilder<O_VIEW_1>& t) { t.name("O_VIEW_1").number(434).visible(false); }

void O_VIEW_1::onStep() {
    eng::World& w = world();
    w.view().follow = id();
    // In other modes the anchor keeps the cube's last height.
    static const NamedType kCube{"P_BALL_NORMAL"};
    if (eng::Instance* cube = findNamed(w, kCube)) y = cube->y;
    if (auto v = signedRunSpeed(gs(w))) setHspeed(*v);
}

}  // namespace game
