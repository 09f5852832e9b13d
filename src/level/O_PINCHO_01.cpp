/*
 * Refreshes the spike's level-colour picture at the view's edge.
 */
#include "level/O_PINCHO_01.h"

#include "level/level_theme.h"

namespace game {

// Catches up on colour triggers missed while inactive.
void O_PINCHO_01::onViewBoundary() { takeLevelColourFrame(*this, kThemeSprite); }

}  // namespace game
