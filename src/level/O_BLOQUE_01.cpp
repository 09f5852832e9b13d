/*
 * Passes the view-boundary event on to takeLevelColourFrame, using kThemeSprite.
 */
#include "level/O_BLOQUE_01.h"

#include "level/level_theme.h"

namespace game {

void O_BLOQUE_01::onViewBoundary() { takeLevelColourFrame(*this, kThemeSprite); }

}  // namespace game
