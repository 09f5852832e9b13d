// The loading bar of the loading room; its animation is the loading time,
// and its end leads to the main menu.
#pragma once

#include "core/game_object.h"

namespace game {

class BARRA_LOADING : public GameObject<BARRA_LOADING> {
public:
    static void describe(eng::TypeBuilder<BARRA_LOADING>& b);
    void onCreate() override;
    void onStep() override;
    void onAnimationEnd() override;
};

}  // namespace game
