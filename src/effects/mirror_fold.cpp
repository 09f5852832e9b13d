#include "effects/mirror_fold.h"

#include "core/game_object.h"

namespace game {

void drawMirrorFold(eng::World& w) {
    GameState& s = gs(w);
    double fold = s.xxx.real();
    if (s.flip == 1) {
        if (fold > -1 && !eng::realEquals(fold, -1)) fold -= kFoldStep;
    } else if (fold < 1 && !eng::realEquals(fold, 1)) {
        fold += kFoldStep;
        // The 0.06 steps add rounding error; land on exactly 1 so an unfolded
        // picture is the plain one and no further step overshoots it.
        if (eng::realEquals(fold, 1)) fold = 1;
    }
    s.xxx = fold;
    w.setFoldScale(fold);
}

}  // namespace game
