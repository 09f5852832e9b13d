// The two clocks the platform gives the world's frame-rate readout: a window
// measures how long its work takes, a headless run reads the rate from its
// input script, so the same script always shows the same numbers.
#pragma once

#include <chrono>

#include "engine/services.h"

namespace platform {

// The rate the script last set (`fps` lines), kUnmeasuredFrameRate before.
class ScriptedClock : public eng::FrameClock {
public:
    double stepsPerSecond() const override { return rate_; }
    void set(double rate) { rate_ = rate; }

private:
    double rate_ = eng::kUnmeasuredFrameRate;
};

// How many steps a second would fit in the time one frame's work took (its
// steps and its drawing, not the wait for the next frame), smoothed over
// some frames so the number can be read.
class MeasuredClock : public eng::FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    double stepsPerSecond() const override { return rate_; }
    void beginWork() { start_ = Clock::now(); }
    // steps: how many steps the frame ran (its drawing is shared out among them).
    void endWork(int steps) { add(std::chrono::duration<double>(Clock::now() - start_).count(), steps); }
    // The measure itself, apart from the clock, for tests.
    void add(double seconds, int steps);

private:
    Clock::time_point start_;
    double rate_ = eng::kUnmeasuredFrameRate;
    bool measured_ = false;
};

}  // namespace platform
