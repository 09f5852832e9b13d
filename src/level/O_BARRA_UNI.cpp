/*
 * Turns the runner's x into a percentage each step and draws it in the overlay as a filled bar, a
 * frame and a number. The value is kept in progreso between steps, so drawing continues while no
 * runner is found.
 */
#include "level/O_BARRA_UNI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/object294.h"

namespace game {

namespace {

constexpr double kOverlayW = 1024, kOverlayH = 575;
constexpr double kFillLeft = 347, kFillTop = 34, kFillRight = 667, kFillBottom = 45;
constexpr double kFrameX = 345, kFrameY = 30;
constexpr double kTextX = 683, kTextY = 30;
constexpr std::uint32_t kFillColour = 16776960;  // #00FFFF
constexpr eng::FontId kFont = 0;
constexpr int kVerticalSet = 2;

}  // namespace

double progressPercent(double runnerX, double roomWidth, double previous) {
    // Negated so that a NaN width also returns the previous value.
    if (!(roomWidth > 0)) return previous;
    // In a room 8000 wide, a runner at 2000 gives 25.
    return std::clamp(100.0 / roomWidth * runnerX, 0.0, 100.0);
}

// Visible, so that its overlay drawing runs; it has no picture in the room.
void O_BARRA_UNI::describe(eng::TypeBuilder<O_BARRA_UNI>& t) { t.name("O_BARRA_UNI"); }

void O_BARRA_UNI::onCreate() {
    eng::World& w = world();
    w.setOverlaySize(kOverlayW, kOverlayH);
    progreso = 0;
    // The overlay size is set before this, so it applies even when the bar removes itself.
    if (gs(w).juego[0] == kVerticalSet) w.destroy(*this);
}

void O_BARRA_UNI::onStep() {
    eng::World& w = world();
    object294* runner = w.find<object294>();
    if (!runner) return;  // inactive while paused: the bar keeps its value
    x = runner->x;
    progreso = progressPercent(runner->x, w.roomWidth(), progreso);
}

void O_BARRA_UNI::onDrawOverlay() {
    eng::World& w = world();
    w.setFont(kFont);
    w.setAlign(eng::HAlign::Left);
    w.setDrawColor(kFillColour);
    if (progreso > 0) {
        // At 25 percent the right edge is 347 + 320 * 0.25 = 427.
        w.drawRect(kFillLeft, kFillTop, kFillLeft + (kFillRight - kFillLeft) * progreso / 100.0, kFillBottom);
    }
    // Drawn after the fill, so the frame lies over it.
    const eng::SpriteId frameSprite = w.sprite("SB____S_BARRA_VACIA");
    if (frameSprite != eng::kNoSprite) w.drawSprite(frameSprite, 0, kFrameX, kFrameY);
    w.drawText(kTextX, kTextY, std::to_string(static_cast<long>(std::lround(progreso))) + "%");
}

}  // namespace game
