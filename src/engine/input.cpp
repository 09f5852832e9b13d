// Folding a step's queued device events into the state the step reads.
#include "engine/input.h"

namespace eng {

namespace {

void press(ButtonState& b) {
    if (!b.held) b.pressed = true;
    b.held = true;
}

void release(ButtonState& b) {
    if (b.held) b.released = true;
    b.held = false;
}

}  // namespace

InputState InputState::fold(const InputState& previous, const std::vector<InputEvent>& events) {
    InputState s;
    for (int i = 0; i < kPointerCount; ++i) {
        s.pointers[i].button.held = previous.pointers[i].button.held;
        s.pointers[i].x = previous.pointers[i].x;
        s.pointers[i].y = previous.pointers[i].y;
    }
    s.right.held = previous.right.held;
    s.keyHeld = previous.keyHeld;
    for (const InputEvent& e : events) {
        const bool pointerOk = e.pointer >= 0 && e.pointer < kPointerCount;
        const auto key = static_cast<std::size_t>(e.key);
        switch (e.kind) {
        case InputEventKind::PointerDown:
            if (!pointerOk) break;
            s.pointers[e.pointer].x = e.x;
            s.pointers[e.pointer].y = e.y;
            press(s.pointers[e.pointer].button);
            break;
        case InputEventKind::PointerUp:
            if (!pointerOk) break;
            s.pointers[e.pointer].x = e.x;
            s.pointers[e.pointer].y = e.y;
            release(s.pointers[e.pointer].button);
            break;
        case InputEventKind::PointerMove:
            if (!pointerOk) break;
            s.pointers[e.pointer].x = e.x;
            s.pointers[e.pointer].y = e.y;
            break;
        case InputEventKind::RightDown: press(s.right); break;
        case InputEventKind::RightUp: release(s.right); break;
        case InputEventKind::KeyDown:
            if (key == 0 || key >= kKeyCount) break;
            if (!s.keyHeld[key]) s.keyPressed[key] = true;
            s.keyHeld[key] = true;
            break;
        case InputEventKind::KeyUp:
            if (key == 0 || key >= kKeyCount) break;
            if (s.keyHeld[key]) s.keyReleased[key] = true;
            s.keyHeld[key] = false;
            break;
        case InputEventKind::Text: s.text += e.text; break;
        case InputEventKind::Quit: s.quitRequested = true; break;
        }
    }
    return s;
}

}  // namespace eng
