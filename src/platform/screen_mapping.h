// Where things land on the screen: the letterbox that fits the game's picture
// into a window of any size, and the affine maps from room and overlay
// coordinates to picture pixels. The renderer, window input and the input
// script's `tap` all go through these, so a drawn button and the place that
// presses it can never disagree.
#pragma once

#include "engine/draw_list.h"

namespace platform {

// The game's picture: 1024 by 575 units, kept in proportion in any window.
inline constexpr double kPictureW = 1024;
inline constexpr double kPictureH = 575;

struct Point {
    double x = 0, y = 0;
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after first
    Affine after(const Affine& first) const;
    Affine inverse() const;
    double det() const { return a * d - b * c; }
};

// The picture's rectangle in window pixels: centred, as large as fits.
struct Letterbox {
    double x = 0, y = 0, w = kPictureW, h = kPictureH;
    static Letterbox fit(double windowW, double windowH);
    // Window pixels to overlay units of an overlay ow by oh.
    Point windowToOverlay(Point p, double ow, double oh) const;
    Point overlayToWindow(Point p, double ow, double oh) const;
};

// Room coordinates to picture units (0..1024 by 0..575): view 0 turned by its
// angle counter-clockwise about its centre (so the room shows turned
// clockwise), stretched to the picture, then the fold squeezes x about the
// picture's centre: the engine's eng::roomToOverlay, as an affine map.
Affine roomToPicture(const eng::ViewRect& view, double foldScale);

// Picture units to overlay units.
Affine pictureToOverlay(double overlayW, double overlayH);

// Room coordinates to overlay coordinates for a frame.
Point roomToOverlay(const eng::DrawList& frame, Point room);

}  // namespace platform
