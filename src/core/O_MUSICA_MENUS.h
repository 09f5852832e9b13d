// The menu music: keeps the menu tune going in the menu rooms, silences
// everything while the sound is muted.
#pragma once

#include "core/game_object.h"

namespace game {

class O_MUSICA_MENUS : public GameObject<O_MUSICA_MENUS> {
public:
    static void describe(eng::TypeBuilder<O_MUSICA_MENUS>& b);
    void onCreate() override;
    void onStep() override;
};

}  // namespace game
