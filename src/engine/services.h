// Services the game asks of the outside world, and the log of every request.
//
// The world records each request with its step in a RequestLog (the headless
// report prints it; tests read it) and forwards it to the attached Backend,
// which the SDL platform implements for real and the headless platform as
// nothing. Answers the game logic depends on (is a sound playing?) come from
// the world's own sound model, never from the device, so a run is the same
// with and without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

enum class RequestKind : std::uint8_t {
    RoomChange,  // text: room name
    RoomUnset,   // text: the name asked for, which names no room ("" for a room never set)
    SoundPlay,   // number
    SoundLoop,   // number
    SoundStop,   // number
    SoundStopAll,
    SoundPauseAll,
    SoundResumeAll,
    AdInit,  // text: ad-unit identifier (may be empty)
    AdLoad,
    AdShow,
    OpenUrl,     // text: address
    Fullscreen,  // number: 1 on, 0 off
    Cursor,      // number: 1 shown, 0 hidden
    MessageBox,  // text
    Save,        // text: slot
    Load,        // text: slot; number: 1 applied, 0 missing or rejected
    Quit,
};

// Name of a kind as the report prints it ("sound-play", "room-change", ...).
const char* requestKindName(RequestKind k);

// One request, with the step it was made in.
struct Request {
    std::int64_t step = 0;
    RequestKind kind = RequestKind::Quit;
    double number = 0;
    std::string text;
};

using RequestLog = std::vector<Request>;

// What a platform does with the requests. Every call comes after the world has
// logged it. Default: do nothing (the headless backend).
class Backend {
public:
    virtual ~Backend() = default;
    virtual void playSound(int /*number*/, bool /*loop*/) {}
    virtual void stopSound(int /*number*/) {}
    virtual void stopAllSounds() {}
    virtual void pauseAllSounds() {}
    virtual void resumeAllSounds() {}
    virtual void adInit(const std::string& /*unitId*/) {}
    virtual void adLoad() {}
    virtual void adShow() {}
    virtual void openUrl(const std::string& /*url*/) {}
    virtual void setFullscreen(bool /*on*/) {}
    virtual void showCursor(bool /*shown*/) {}
    // Must not block the game loop.
    virtual void messageBox(const std::string& /*text*/) {}
};

// How many steps a second the game could run at, not capped at the 60 of
// play. A window measures it; headless runs and tests script it, so that a
// run repeats. Read by the game's frame-rate readout only.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double stepsPerSecond() const = 0;
};

// What the world reads while no clock is attached.
inline constexpr double kUnmeasuredFrameRate = 60;

}  // namespace eng
