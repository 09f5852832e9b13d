/*
 * Draws a button in overlay coordinates and tests pointers against that same drawn rectangle.
 * Derived buttons fill in the picture and its place, then call the tests, followPress and
 * standUnderPicture from their own events.
 */
#include "level/pause/OverlayButton.h"

namespace game {

void OverlayButton::describe(eng::TypeBuilder<OverlayButton>& t) { t.name("OverlayButton").depth(-1000); }

void OverlayButton::onDrawOverlay() {
    eng::World& w = world();
    w.drawSprite(w.sprite(pictureName), 0, overlayX, overlayY, scale, scale);
}

bool OverlayButton::over(const eng::PointerState& p) const {
    const eng::World& w = world();
    const eng::SpriteInfo* info = w.spriteInfo(w.sprite(pictureName));
    // A picture without sprite info can't be hit.
    if (!info) return false;
    const double left = overlayX - info->xorigin * scale;
    const double top = overlayY - info->yorigin * scale;
    // A picture 100 wide with its origin at 50, placed at 400, covers 350 up to but not including
    // 450; at scale 1.1 that grows to 345 up to 455.
    return p.x >= left && p.x < left + info->width * scale && p.y >= top && p.y < top + info->height * scale;
}

bool OverlayButton::pressedOn() const {
    for (const eng::PointerState& p : world().input().pointers) {
        if (p.button.pressed && over(p)) return true;
    }
    return false;
}

bool OverlayButton::heldOn() const {
    for (const eng::PointerState& p : world().input().pointers) {
        if (p.button.held && over(p)) return true;
    }
    return false;
}

bool OverlayButton::releasedOn() const {
    for (const eng::PointerState& p : world().input().pointers) {
        if (p.button.released && over(p)) return true;
    }
    return false;
}

void OverlayButton::followPress() { scale = heldOn() ? kPressedScale : 1; }

void OverlayButton::standUnderPicture() {
    const RoomPoint p = roomPointUnder(world(), overlayX, overlayY);
    x = p.x;
    y = p.y;
}

RoomPoint roomPointUnder(const eng::World& w, double ox, double oy) {
    RoomPoint p;
    w.overlayToRoom(ox, oy, p.x, p.y);
    return p;
}

}  // namespace game
