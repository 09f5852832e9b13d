/*
 * Shows the top preview layer in the same rhythm as layer 2, but with no end step, so tint is
 * never called on it.
 */
#include "garage/O_ICONO_TERCERO.h"

namespace game {

namespace {

// Empty rows hold frame 0, while the EmptyByValue row sets the frame to the icon number, still on
// S_VACIO.
constexpr PreviewTable kLayer3{{
    {PictureKind::Sheet, "S_ICONOS_CUBO_3"},
    {PictureKind::Sheet, "S_NAVE_TERCERA"},
    {PictureKind::Sheet, "S_BALL_TERCERA"},
    {PictureKind::Sheet, "S_UFO_TERCERO"},
    {PictureKind::Sheet, "S_WAVE_TERCERO"},
    {PictureKind::Empty, {}, {}, PictureSpeed::Unchanged},
    {PictureKind::Empty, {}, {}, PictureSpeed::Unchanged},
    {PictureKind::EmptyByValue, {}},
    {PictureKind::Member, "S_VOIDER_TERCERO_"},
    {PictureKind::Empty, {}},
}};

}  // namespace

void O_ICONO_TERCERO::onCreate() { standAtPreview(); }

void O_ICONO_TERCERO::onBeginStep() { speedRule(); }
void O_ICONO_TERCERO::onStep() { showChoice(kLayer3); }

}  // namespace game
