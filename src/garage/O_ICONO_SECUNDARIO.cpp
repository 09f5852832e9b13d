/*
 * Shows the middle preview layer: creation puts it at the fixed preview place, then speed, picture
 * and colour 2 are renewed in the begin step, step and end step.
 */
#include "garage/O_ICONO_SECUNDARIO.h"

namespace game {

namespace {

// The S_ARANA_ row shares its prefix with layer 1 and differs by the tail: icon 3 is S_ARANA_03
// there and S_ARANA_03_new here.
constexpr PreviewTable kLayer2{{
    {PictureKind::Sheet, "S_ICONOS_CUBO_2"},
    {PictureKind::Sheet, "S_NAVE_SECUNDARIA"},
    {PictureKind::Sheet, "S_BALL_SECUNDARIO"},
    {PictureKind::Sheet, "S_UFO_SECUNDARIO"},
    {PictureKind::Sheet, "S_WAVE_SECUNDARIO"},
    {PictureKind::Member, "S_ROBOT_SECU_", {}, PictureSpeed::Unchanged},
    {PictureKind::Member, "S_ARANA_", "_new", PictureSpeed::Unchanged},
    {PictureKind::Sheet, "S_SWING_SECUNDARIO"},
    {PictureKind::Member, "S_VOIDER_SECUNDARIO_"},
    {PictureKind::Empty, {}},
}};

}  // namespace

void O_ICONO_SECUNDARIO::onCreate() { standAtPreview(); }

void O_ICONO_SECUNDARIO::onBeginStep() { speedRule(); }
void O_ICONO_SECUNDARIO::onStep() { showChoice(kLayer2); }
void O_ICONO_SECUNDARIO::onEndStep() { tint(2); }

}  // namespace game
