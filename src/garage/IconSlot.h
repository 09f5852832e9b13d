// The rule every icon slot of both slot sets follows: each step it pictures
// slot n of the active tab's page; a release over it marks it (`seleccion`
// = n + 1) and equips its icon when a reader draws that value. Only slot 0 of
// the first set makes the selection frame. The slot types differ only in n
// and the set.
#pragma once

#include "core/game_object.h"

namespace game {

// The first set is the one the garage holds; the second is its twin.
enum class SlotSet : int { Voider, Particle };

class IconSlot : public GameObject<IconSlot> {
public:
    static void describe(eng::TypeBuilder<IconSlot>& t) { t.name("IconSlot"); }

    void onCreate() override;
    void onStep() override;
    void onMouseReleased() override;

    int n = 0;
    SlotSet set = SlotSet::Voider;
};

}  // namespace game
