// The level music: starts the level's track once, chosen by
// `musicakalvorin`; muted, it silences everything and lingers.
#pragma once

#include "core/game_object.h"

namespace game {

class O_MUSICA_KALVORIN : public GameObject<O_MUSICA_KALVORIN> {
public:
    static void describe(eng::TypeBuilder<O_MUSICA_KALVORIN>& b);
    void onCreate() override;
    void onRoomStart() override;
};

}  // namespace game
