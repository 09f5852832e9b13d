// The parent of the object types that are gone the moment they are made:
// whatever places or creates one gets nothing.
#pragma once

#include "core/game_object.h"

namespace game {

class RemovedAtCreation : public GameObject<RemovedAtCreation> {
public:
    static void describe(eng::TypeBuilder<RemovedAtCreation>& t) { t.name("RemovedAtCreation"); }
    void onCreate() override { world().destroy(*this); }
};

}  // namespace game
