/*
 * Shows the bottom preview layer from a table with one row per tab. Speed is settled at creation
 * and in the begin step, picture in the step, colour in the end step.
 */
#include "garage/O_ICONO_PRIMARIO.h"

namespace game {

namespace {

constexpr PreviewTable kLayer1{{
    {PictureKind::Sheet, "S_ICONOS_CUBO"},
    {PictureKind::Sheet, "S_NAVE_NORMAL_02"},
    {PictureKind::Sheet, "S_BALL_NORMAL"},
    {PictureKind::Sheet, "S_UFO_PRIMARIO"},
    {PictureKind::Sheet, "S_WAVE_PRIMARIO"},
    {PictureKind::Member, "S_ROBOT_PRIMO_", {}, PictureSpeed::Unchanged},
    {PictureKind::Member, "S_ARANA_", {}, PictureSpeed::Unchanged},
    {PictureKind::Sheet, "S_SWING_PRIMARIO_01"},
    {PictureKind::Member, "S_VOIDER_PRIMARIO_"},
    {PictureKind::Running, "S_MUERTE_"},
}};

}  // namespace

void O_ICONO_PRIMARIO::onCreate() { speedRule(); }
void O_ICONO_PRIMARIO::onBeginStep() { speedRule(); }

// Scale and angle are set here because this layer never calls standAtPreview. On the death tab
// showChoice returns without touching the speed, so the 0.3 set last replaces the begin step's
// 0.5.
void O_ICONO_PRIMARIO::onStep() {
    xscale = yscale = kPreviewScale;
    angle = 0;
    showChoice(kLayer1);
    // whatever the effect chosen, before the frame advances
    if (onDeathTab()) animSpeed = kDeathSpeed;
}

void O_ICONO_PRIMARIO::onEndStep() { tint(1); }

}  // namespace game
