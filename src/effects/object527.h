// A one-shot animation placed in a room: plays once in any detail mode.
#pragma once

#include "core/game_object.h"

namespace game {

class object527 : public GameObject<object527> {
public:
    static void describe(eng::TypeBuilder<object527>& t);
    void onCreate() override;
    void onAnimationEnd() override;
};

}  // namespace game
