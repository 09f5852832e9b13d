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

// The next code point of UTF-8 text from byte i on, or -1 for a bad sequence
// (its first byte is skipped).
long nextCodePoint(const std::string& t, std::size_t& i) {
    const auto b = static_cast<unsigned char>(t[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > t.size()) {
        ++i;
        return -1;
    }
    long cp = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
        if ((c >> 6) != 0x2) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr long kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += static_cast<std::size_t>(len);
    return cp;
}

// Control characters (C0, DEL, C1) never enter the record.
bool printable(long cp) { return cp >= 0x20 && !(cp >= 0x7F && cp <= 0x9F); }

// Typed text enters the record one code point at a time. A character belongs
// to the key pressed just before it; one with no press of its own (an input
// method, a script's text) counts as a press that the platform could not name.
void record(KeyboardRecord& r, const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const long cp = nextCodePoint(text, i);
        if (cp < 0 || !printable(cp)) continue;
        if (r.key == Key::None || r.keyTyped) r.key = cp == ' ' ? Key::Space : Key::Char;
        r.character = text.substr(start, i - start);
        r.keyTyped = true;
    }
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
    s.keyboard = previous.keyboard;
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
                s.keyboard.key = e.key;
                s.keyboard.keyTyped = false;
                break;
            case InputEventKind::KeyUp:
                if (key == 0 || key >= kKeyCount) break;
                if (s.keyHeld[key]) s.keyReleased[key] = true;
                s.keyHeld[key] = false;
                break;
            case InputEventKind::Text:
                s.text += e.text;
                record(s.keyboard, e.text);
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
