#include "platform/frame_clock.h"

#include <algorithm>

namespace platform {

namespace {
// Each frame moves the shown rate this far toward its own: about a quarter
// second to settle at 60 frames a second.
constexpr double kSmoothing = 0.1;
// A frame quicker than the clock can tell still gives a finite number.
constexpr double kShortestWork = 1e-6;
}  // namespace

void MeasuredClock::add(double seconds, int steps) {
    if (steps < 1) return;  // a frame that ran no step tells nothing of a step
    const double rate = steps / std::max(seconds, kShortestWork);
    rate_ = measured_ ? rate_ + (rate - rate_) * kSmoothing : rate;
    measured_ = true;
}

}  // namespace platform
