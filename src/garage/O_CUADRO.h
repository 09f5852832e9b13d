// The 72 icon slots: `O_CUADRO_00` ... `O_CUADRO_35` (the first set, which
// the garage holds) and `O_CUADRO_00_new` ... `O_CUADRO_35_new` (its twin).
// Each is its own object type, named by its set and number; the rule is
// their parent's.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include "garage/IconSlot.h"

namespace game {

template <SlotSet Set, int N>
class O_CUADRO : public GameObject<O_CUADRO<Set, N>, IconSlot> {
public:
    O_CUADRO() {
        this->n = N;
        this->set = Set;
    }
    static void describe(eng::TypeBuilder<O_CUADRO>& t) {
        char name[24];
        std::snprintf(name, sizeof name, "O_CUADRO_%02d%s", N, Set == SlotSet::Particle ? "_new" : "");
        // the hit area is the whole cell, whatever the slot shows
        t.name(name).sprite("S_CUADRO").mask("S_CUADRO");
    }
};

using O_CUADRO_00 = O_CUADRO<SlotSet::Voider, 0>;
using O_CUADRO_00_new = O_CUADRO<SlotSet::Particle, 0>;

// Registers the 36 slots of one set.
template <SlotSet Set, class Def, int... N>
void addSlotSet(Def& def, std::integer_sequence<int, N...>) {
    (def.template addType<O_CUADRO<Set, N>>(), ...);
}

}  // namespace game
