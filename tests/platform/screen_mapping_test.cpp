// The maps from window pixels and room coordinates to the screen overlay:
// the letterbox at odd window sizes, the turned view and the fold.
#include <gtest/gtest.h>

#include "platform/screen_mapping.h"

namespace {

using platform::Letterbox;
using platform::Point;

TEST(Letterbox, PictureCornersStayOverlayCornersAtAnyWindowSize) {
    const struct {
        double w, h;
        double barX, barY;  // expected bar size on each side
    } cases[] = {
        {1024, 575, 0, 0},
        {1600, 900, 0, (900 - 575 * 1600.0 / 1024) / 2},
        {800, 600, 0, (600 - 575 * 800.0 / 1024) / 2},
        {2000, 575, (2000 - 1024) / 2.0, 0},
    };
    for (const auto& c : cases) {
        const Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_NEAR(box.x, c.barX, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(box.y, c.barY, 1e-9) << c.w << "x" << c.h;
        const Point tl = box.windowToOverlay({c.barX, c.barY}, 1024, 575);
        const Point br = box.windowToOverlay({c.w - c.barX, c.h - c.barY}, 1024, 575);
        EXPECT_NEAR(tl.x, 0, 1e-9);
        EXPECT_NEAR(tl.y, 0, 1e-9);
        EXPECT_NEAR(br.x, 1024, 1e-9);
        EXPECT_NEAR(br.y, 575, 1e-9);
        const Point back = box.overlayToWindow(box.windowToOverlay({c.w / 3, c.h / 4}, 1024, 575), 1024, 575);
        EXPECT_NEAR(back.x, c.w / 3, 1e-9);
        EXPECT_NEAR(back.y, c.h / 4, 1e-9);
    }
}

TEST(RoomToPicture, ViewPositionSizeAngleAndFold) {
    eng::ViewRect view{100, 50, 512, 287.5, 0};
    const struct {
        double angle, fold;
        Point room, picture;
    } cases[] = {
        // The view's centre is the picture's centre whatever the angle and fold.
        {0, 1, {356, 193.75}, {512, 287.5}},
        {90, -0.5, {356, 193.75}, {512, 287.5}},
        // A half-size view doubles distances.
        {0, 1, {100, 50}, {0, 0}},
        // The view turned 90 degrees counter-clockwise: right of its centre shows below.
        {90, 1, {356 + 10, 193.75}, {512, 287.5 + 20}},
        // The fold squeezes x about the centre; -1 mirrors.
        {0, -1, {100, 50}, {1024, 0}},
        {0, 0.5, {100, 50}, {256, 0}},
    };
    for (const auto& c : cases) {
        view.angle = c.angle;
        const Point p = platform::roomToPicture(view, c.fold).apply(c.room);
        EXPECT_NEAR(p.x, c.picture.x, 1e-9) << c.angle << " " << c.fold;
        EXPECT_NEAR(p.y, c.picture.y, 1e-9) << c.angle << " " << c.fold;
        const Point back = platform::roomToPicture(view, c.fold).inverse().apply(p);
        if (c.fold != 0) {
            EXPECT_NEAR(back.x, c.room.x, 1e-9);
        }
    }
}

}  // namespace
