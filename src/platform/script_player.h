// Feeds an input script into a world step by step: the one place where a
// script's lines become the engine's input events, for the headless runner
// and the window alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/frame_clock.h"
#include "platform/input_script.h"
#include "platform/screen_mapping.h"

namespace platform {

// Where a tap on an instance presses, in overlay units: the centre of the
// sprites it drew in the world's last frame (through view 0 and the fold for
// the room layer; as they are for the overlay), or, when it drew none, its
// box's centre through the view.
Point tapPoint(const eng::World& world, const eng::Instance& inst);

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptEvent> events);

    // Checks what can be checked before the run: every tapped object type
    // exists. Returns "line N: ..." or "".
    std::string check() const;

    // Queues the events of the step the world is about to run. Returns
    // "line N: ..." when a tap finds nothing to tap, else "".
    std::string deliver(eng::World& world);

    // Where `fps` lines go; without one they do nothing (a window measures).
    void setClock(ScriptedClock* clock) { clock_ = clock; }

    bool quitDelivered() const { return quit_; }
    bool finished() const { return next_ >= events_.size() && !releasePending_; }

private:
    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
    std::array<double, eng::kPointerCount> lastX_{}, lastY_{};
    bool releasePending_ = false;  // a tap's release, due next step
    double releaseX_ = 0, releaseY_ = 0;
    bool quit_ = false;
    ScriptedClock* clock_ = nullptr;  // not owned
};

}  // namespace platform
