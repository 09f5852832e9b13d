// Folding a step's queued device events into the state the step reads.
#include "engine/input.h"

namespace eng {

namespace {

void press(ButtonState& b) {
    if (!b.down) b.pressed = true;
    b.down = true;
}

void release(ButtonState& b) {
    if (b.down) b.released = true;
    b.down = false;
}

// A tap that went down and up between two steps still counts as held in its
// step, so a touch shorter than a step acts like the shortest possible hold.
void settle(ButtonState& b) { b.held = b.down || b.pressed; }

}  // namespace

InputState InputState::fold(const InputState& previous, const std::vector<InputEvent>& events) {
    InputState s;
    for (int i = 0; i < kPointerCount; ++i) {
        s.pointers[i].button.down = previous.pointers[i].button.down;
        s.pointers[i].x = previous.pointers[i].x;
        s.pointers[i].y = previous.pointers[i].y;
    }
    s.right.down = previous.right.down;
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
            case InputEventKind::RightDown:
                press(s.right);
                break;
            case InputEventKind::RightUp:
                release(s.right);
                break;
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
            case InputEventKind::Text:
                s.text += e.text;
                break;
            case InputEventKind::Quit:
                s.quitRequested = true;
                break;
        }
    }
    for (PointerState& p : s.pointers) settle(p.button);
    settle(s.right);
    return s;
}

}  // namespace eng
