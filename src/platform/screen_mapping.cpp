// Letterbox and view maps.
#include "platform/screen_mapping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Affine Affine::after(const Affine& f) const {
    return Affine{a * f.a + c * f.b, b * f.a + d * f.b,     a * f.c + c * f.d,
                  b * f.c + d * f.d, a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
}

Affine Affine::inverse() const {
    const double k = det();
    if (k == 0) return Affine{0, 0, 0, 0, 0, 0};
    Affine r{d / k, -b / k, -c / k, a / k, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Letterbox Letterbox::fit(double windowW, double windowH) {
    Letterbox l;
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

Point Letterbox::overlayToWindow(Point p, double ow, double oh) const {
    return {x + p.x * w / ow, y + p.y * h / oh};
}

Affine roomToPicture(const eng::ViewRect& view, double foldScale) {
    const double w = view.w != 0 ? view.w : 1;
    const double h = view.h != 0 ? view.h : 1;
    const double rad = view.angle * std::numbers::pi / 180;
    const double cs = std::cos(rad), sn = std::sin(rad);
    // Offsets from the view's centre, turned counter-clockwise on a y-down screen.
    const Affine centre{1, 0, 0, 1, -(view.x + w / 2), -(view.y + h / 2)};
    const Affine turn{cs, -sn, sn, cs, 0, 0};
    const Affine stretch{kPictureW / w * foldScale, 0, 0, kPictureH / h, kPictureW / 2, kPictureH / 2};
    return stretch.after(turn.after(centre));
}

Affine pictureToOverlay(double overlayW, double overlayH) {
    return Affine{overlayW / kPictureW, 0, 0, overlayH / kPictureH, 0, 0};
}

Point roomToOverlay(const eng::DrawList& frame, Point room) {
    return pictureToOverlay(frame.overlayW, frame.overlayH).after(roomToPicture(frame.view, frame.foldScale)).apply(room);
}

}  // namespace platform
