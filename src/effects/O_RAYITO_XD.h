// The spawn spark: played once where a mode object appears, tinted from the
// effect palette by the level colour, then gone.
#pragma once

#include "core/game_object.h"

namespace game {

class O_RAYITO_XD : public GameObject<O_RAYITO_XD> {
public:
    static void describe(eng::TypeBuilder<O_RAYITO_XD>& t);
    void onCreate() override;
    void onAnimationEnd() override;
};

}  // namespace game
