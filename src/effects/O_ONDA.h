// The ring of a used orb: it grows from a tenth of its size to full size in
// 18 steps, taking the ring colour of the orb it lies on, and goes in its
// 19th step. In low detail it goes at once.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ORBE_01;

class O_ONDA : public GameObject<O_ONDA> {
public:
    static void describe(eng::TypeBuilder<O_ONDA>& t);
    void onCreate() override;
    void onStep() override;
    void onOrb(O_ORBE_01& orb);
};

}  // namespace game
