/*
 * Flags the advert as loading in the shared game state first.
 */
#include "level/interstitial.h"

#include "core/game_object.h"

namespace game {

void requestInterstitial(eng::World& w) {
    gs(w).interLoading = 1;
    w.adLoad();
    w.adShow();
}

}  // namespace game
