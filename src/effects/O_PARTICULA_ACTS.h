// The orb spark: two a step at every active orb. It starts at a random size
// and angle, then fades, shrinks through zero (mirrored from there) and
// spins, taking the spark colour of the orb it lies on; gone once its alpha
// is below 0.05, in its 32nd step.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ORBE_01;

class O_PARTICULA_ACTS : public GameObject<O_PARTICULA_ACTS> {
public:
    static void describe(eng::TypeBuilder<O_PARTICULA_ACTS>& t);
    void onCreate() override;
    void onStep() override;
    void onOrb(O_ORBE_01& orb);
};

}  // namespace game
