// The vault music: keeps the vault tune looping in the room that holds it.
#pragma once

#include "core/game_object.h"

namespace game {

class O_MUSICA_VAOULT : public GameObject<O_MUSICA_VAOULT> {
public:
    static void describe(eng::TypeBuilder<O_MUSICA_VAOULT>& b);
    void onCreate() override;
    void onStep() override;
};

}  // namespace game
