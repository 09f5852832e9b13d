// Letterbox and view maps.
#include "platform/screen_mapping.h"

#include <algorithm>

#include "engine/view_mapping.h"

namespace platform {

// The linear part is this matrix times f's, and f's translation passes through this map before tx
// and ty are added. Order therefore matters: doubling after a shift of 3 shifts by 6, doubling
// before it by 3.
Affine Affine::after(const Affine& f) const {
    return Affine{a * f.a + c * f.b, b * f.a + d * f.b,        a * f.c + c * f.d,
                  b * f.c + d * f.d, a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
}

Affine Affine::inverse() const {
    const double k = det();
    // A map that flattens the plane has no inverse; the all-zero map returned instead sends every
    // point to (0, 0).
    if (k == 0) return Affine{0, 0, 0, 0, 0, 0};
    Affine r{d / k, -b / k, -c / k, a / k, 0, 0};
    // Uses the linear part already inverted in r, so x -> 2x + 6 becomes x -> 0.5x - 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Letterbox Letterbox::fit(double windowW, double windowH) {
    Letterbox l;
    // The tighter side sets the scale: a 2048 by 575 window has ratios 2 and 1, so the picture
    // stays 1024 wide with 512 on each side.
    const double s = std::max(0.0, std::min(windowW / kPictureW, windowH / kPictureH));
    l.w = kPictureW * s;
    l.h = kPictureH * s;
    l.x = (windowW - l.w) / 2;
    l.y = (windowH - l.h) / 2;
    return l;
}

Point Letterbox::windowToOverlay(Point p, double ow, double oh) const {
    if (w <= 0 || h <= 0) return {0, 0};
    return {(p.x - x) * ow / w, (p.y - y) * oh / h};
}

Point Letterbox::overlayToWindow(Point p, double ow, double oh) const { return {x + p.x * w / ow, y + p.y * h / oh}; }

Affine roomToPicture(const eng::ViewRect& view, double foldScale) {
    // The engine's map is the one truth (pointers and taps use it); it is
    // affine, so three points give it exactly.
    auto at = [&](double rx, double ry) {
        Point p;
        eng::roomToOverlay(view, foldScale, kPictureW, kPictureH, rx, ry, p.x, p.y);
        return p;
    };
    const Point o = at(0, 0), ex = at(1, 0), ey = at(0, 1);
    return Affine{ex.x - o.x, ex.y - o.y, ey.x - o.x, ey.y - o.y, o.x, o.y};
}

Affine pictureToOverlay(double overlayW, double overlayH) {
    return Affine{overlayW / kPictureW, 0, 0, overlayH / kPictureH, 0, 0};
}

Point roomToOverlay(const eng::DrawList& frame, Point room) {
    return pictureToOverlay(frame.overlayW, frame.overlayH)
        .after(roomToPicture(frame.view, frame.foldScale))
        .apply(room);
}

}  // namespace platform
