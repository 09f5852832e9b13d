// The pause screen's dim layer over the whole overlay; takes no input.
#pragma once

#include "core/game_object.h"

namespace game {

class P_CAPA_XD : public GameObject<P_CAPA_XD> {
public:
    static void describe(eng::TypeBuilder<P_CAPA_XD>& t);
    void onCreate() override;
    void onStep() override;
    void onDraw() override {}  // drawn in the overlay only
    void onDrawOverlay() override;
};

}  // namespace game
