// The freeze object: halts whatever room holds it (no sound, no run, no
// death restart) and follows itself with the view.
#pragma once

#include "core/game_object.h"

namespace game {

class O_CARGA_XD : public GameObject<O_CARGA_XD> {
public:
    static constexpr int kNumber = 399;
    static void describe(eng::TypeBuilder<O_CARGA_XD>& b);
    void onStep() override;
    // The collision with the cube (object 455): it is removed, with no death
    // effect. The cube's type lies above this folder, so the cube's own
    // collision with the freeze calls this.
    void onCube(eng::Instance& cube);
};

}  // namespace game
