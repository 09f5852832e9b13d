// Input: what the backends hand the engine, and what a step reads.
//
// Backends (the SDL window, the headless script) translate device events into
// InputEvents in overlay coordinates (1024 by 575, top-left origin) and queue
// them. At the start of each step the world folds the queue into one
// InputState, so a press and release between two steps both count in the next
// step and a tap shorter than a step is never lost.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Key codes; the values follow the classic virtual-key numbering, so the Back
// key (a phone's Back, Backspace on a keyboard) is 8.
enum class Key : std::uint16_t {
    None = 0,
    // A key the platform reports only by the character it typed.
    Char = 1,
    Back = 8,
    Enter = 13,
    Escape = 27,
    Space = 32,
    // 'A' to 'Z' are 65 to 90: use keyFromLetter.
};
inline constexpr std::size_t kKeyCount = 256;
inline constexpr Key keyFromLetter(char c) { return static_cast<Key>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c); }

// Pointers: index 0 is the mouse (left button) and touch point 0; 1 to 9 are
// further touch points.
inline constexpr int kPointerCount = 10;

enum class InputEventKind : std::uint8_t {
    PointerDown,  // pointer id presses at (x, y)
    PointerUp,    // pointer id releases at (x, y)
    PointerMove,  // pointer id moves to (x, y)
    RightDown,    // right mouse button
    RightUp,
    KeyDown,  // key
    KeyUp,
    Text,  // typed characters, UTF-8, in text
    Quit,  // the window was closed or the script asked to quit
};

// One device event, in overlay coordinates.
struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    int pointer = 0;
    double x = 0;
    double y = 0;
    Key key = Key::None;
    std::string text;
};

// One button's state within a step.
struct ButtonState {
    bool held = false;      // down at the end of the step's input, or pressed in it
    bool pressed = false;   // went down at least once since the last step
    bool released = false;  // went up at least once since the last step
    bool down = false;      // the device's state after the step's input, carried to the next step
};

// One pointer: its button and its last position (overlay coordinates).
struct PointerState {
    ButtonState button;
    double x = 0;
    double y = 0;
};

// The keyboard's record of its last press: the key, and the character that
// press typed (one printable code point, UTF-8), or the last one typed before
// when it typed none. Kept from step to step until game code clears it.
struct KeyboardRecord {
    Key key = Key::None;
    std::string character;
    bool keyTyped = false;  // the recorded key already has its character

    void clear() { *this = KeyboardRecord{}; }
};

// Everything one step reads of the input. Built once per step by the world.
struct InputState {
    std::array<PointerState, kPointerCount> pointers{};
    ButtonState right;
    std::bitset<kKeyCount> keyHeld, keyPressed, keyReleased;
    std::string text;  // characters typed since the last step
    KeyboardRecord keyboard;
    bool quitRequested = false;

    bool held(Key k) const { return keyHeld[static_cast<std::size_t>(k)]; }
    bool pressed(Key k) const { return keyPressed[static_cast<std::size_t>(k)]; }
    bool released(Key k) const { return keyReleased[static_cast<std::size_t>(k)]; }

    // Folds the queued events into a new state that follows `previous`: held
    // buttons stay held, the edge flags start clear, the keyboard record
    // carries over.
    static InputState fold(const InputState& previous, const std::vector<InputEvent>& events);
};

}  // namespace eng
