// The closing transition of the menu buttons: holds the transition lock from
// the step of the release until its animation ends.
#pragma once

#include "core/game_object.h"

namespace game {

class object382 : public GameObject<object382> {
public:
    static void describe(eng::TypeBuilder<object382>& b);
    void onCreate() override;
    void onAnimationEnd() override;
};

}  // namespace game
