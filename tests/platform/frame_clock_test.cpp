// The window's clock: the rate a frame's work would allow, smoothed.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/frame_clock.h"

namespace platform {
namespace {

TEST(MeasuredClock, ReadsTheWorkOfAFrameAsStepsASecond) {
    MeasuredClock c;
    EXPECT_DOUBLE_EQ(c.stepsPerSecond(), eng::kUnmeasuredFrameRate);
    c.add(0.002, 1);  // the first measure is taken whole
    EXPECT_DOUBLE_EQ(c.stepsPerSecond(), 500);
    c.add(0.004, 0);  // a frame that ran no step leaves it
    EXPECT_DOUBLE_EQ(c.stepsPerSecond(), 500);
    c.add(0.004, 2);  // two steps in 4 ms: still 500
    EXPECT_DOUBLE_EQ(c.stepsPerSecond(), 500);
    for (int i = 0; i < 100; ++i) c.add(0.01, 1);  // settles on a slower machine
    EXPECT_NEAR(c.stepsPerSecond(), 100, 0.1);
    c.add(0, 1);  // quicker than the clock can tell: large but finite
    EXPECT_TRUE(std::isfinite(c.stepsPerSecond()));
    EXPECT_GT(c.stepsPerSecond(), 100);
}

}  // namespace
}  // namespace platform
