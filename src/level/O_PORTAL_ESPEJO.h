// The mirror portal that folds the picture into its mirror image; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_ESPEJO : public GameObject<O_PORTAL_ESPEJO, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_ESPEJO>& t) {
        t.name("O_PORTAL_ESPEJO").number(83).sprite("S_PORTAL_ESPEJO").depth(12);
    }
};

}  // namespace game
