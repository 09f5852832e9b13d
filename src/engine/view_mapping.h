// The one mapping between room and overlay (screen) coordinates, shared by the
// renderer, the pointer positions and the input script.
//
// View 0 is a rectangle of the room turned by its angle counter-clockwise
// about its centre; what it covers fills the overlay, so on screen the room
// picture turns clockwise by the angle. Then the fold squeezes the picture
// horizontally about the overlay's centre (foldScale 1 to -1). With dx, dy the
// offset of a room point from the view's centre, c = cos a, s = sin a:
//   ox = W/2 + (c*dx - s*dy) * (W / view.w) * fold
//   oy = H/2 + (s*dx + c*dy) * (H / view.h)
#pragma once

#include "engine/draw_list.h"

namespace eng {

void roomToOverlay(const ViewRect& view, double foldScale, double overlayW, double overlayH, double rx, double ry,
                   double& ox, double& oy);
void overlayToRoom(const ViewRect& view, double foldScale, double overlayW, double overlayH, double ox, double oy,
                   double& rx, double& ry);

// Through the view and fold a frame was drawn with.
inline void roomToOverlay(const DrawList& d, double rx, double ry, double& ox, double& oy) {
    roomToOverlay(d.view, d.foldScale, d.overlayW, d.overlayH, rx, ry, ox, oy);
}
inline void overlayToRoom(const DrawList& d, double ox, double oy, double& rx, double& ry) {
    overlayToRoom(d.view, d.foldScale, d.overlayW, d.overlayH, ox, oy, rx, ry);
}

}  // namespace eng
