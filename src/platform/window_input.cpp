// Window input translation.
#include "platform/window_input.h"

#include "platform/screen_mapping.h"

namespace platform {

eng::Key keyFromSdl(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
            return eng::Key::Escape;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return eng::Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return eng::Key::Enter;
        case SDLK_SPACE:
            return eng::Key::Space;
        default:
            break;
    }
    // SDL's letter keycodes run from a to z without gaps and ignore Shift, so the offset from
    // SDLK_a picks the letter.
    if (k >= SDLK_a && k <= SDLK_z) return eng::keyFromLetter(static_cast<char>('a' + (k - SDLK_a)));
    return eng::Key::None;
}

int WindowInput::slotOf(SDL_FingerID finger, bool claim) {
    // A finger already known keeps its slot, so this search comes before any claim. Fingers are
    // matched by SDL's id, and an id counts only while its used_ flag is set.
    for (int i = 0; i < eng::kPointerCount; ++i)
        if (used_[static_cast<std::size_t>(i)] && fingers_[static_cast<std::size_t>(i)] == finger) return i;
    // Only a finger going down may claim a slot; a motion or lift from a finger that never got one
    // yields -1 and is dropped by translate().
    if (!claim) return -1;
    // The lowest free point; point 0 is busy while the mouse button is down.
    for (int i = mouseDown_ ? 1 : 0; i < eng::kPointerCount; ++i)
        if (!used_[static_cast<std::size_t>(i)]) {
            used_[static_cast<std::size_t>(i)] = true;
            fingers_[static_cast<std::size_t>(i)] = finger;
            return i;
        }
    return -1;  // an eleventh finger is ignored
}

std::optional<eng::InputEvent> WindowInput::translate(const SDL_Event& e, int windowW, int windowH, double overlayW,
                                                      double overlayH) {
    // Worked out afresh for each event, so a resized window takes effect at once.
    const Letterbox box = Letterbox::fit(windowW, windowH);
    auto at = [&](eng::InputEventKind kind, int pointer, double wx, double wy) {
        // Positions on the bars are not clamped. In a 2048 by 575 window the picture starts at x
        // 512, so a click at x 0 gives -512 on an overlay 1024 wide.
        const Point p = box.windowToOverlay({wx, wy}, overlayW, overlayH);
        eng::InputEvent ev;
        ev.kind = kind;
        ev.pointer = pointer;
        ev.x = p.x;
        ev.y = p.y;
        return ev;
    };
    using K = eng::InputEventKind;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // already a finger
            return at(K::PointerMove, 0, e.motion.x, e.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also makes mouse events out of touches. The finger cases below handle those
            // touches, so letting these through would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                // Only the left button is tracked, because it shares slot 0 with touches; slotOf()
                // reads this to give new fingers slot 1 or higher while the button is held.
                mouseDown_ = down;
                return at(down ? K::PointerDown : K::PointerUp, 0, e.button.x, e.button.y);
            }
            if (e.button.button == SDL_BUTTON_RIGHT)
                return at(down ? K::RightDown : K::RightUp, 0, e.button.x, e.button.y);
            return std::nullopt;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int slot = slotOf(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) return std::nullopt;
            // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide
            // becomes 400, the same units as the mouse events.
            const double wx = e.tfinger.x * windowW, wy = e.tfinger.y * windowH;
            if (e.type == SDL_FINGERUP) {
                // Frees the slot for the next finger. The local slot number remains valid for the
                // release event, which must name the same pointer as the press.
                used_[static_cast<std::size_t>(slot)] = false;
                return at(K::PointerUp, slot, wx, wy);
            }
            return at(e.type == SDL_FINGERDOWN ? K::PointerDown : K::PointerMove, slot, wx, wy);
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return std::nullopt;  // a held key is one press
            const eng::Key k = keyFromSdl(e.key.keysym.sym);
            // Keys the engine has no name for are dropped here; typed characters come separately
            // through SDL_TEXTINPUT.
            if (k == eng::Key::None) return std::nullopt;
            eng::InputEvent ev;
            ev.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
            ev.key = k;
            return ev;
        }
        case SDL_TEXTINPUT: {
            eng::InputEvent ev;
            ev.kind = K::Text;
            ev.text = e.text.text;
            return ev;
        }
        case SDL_QUIT: {
            eng::InputEvent ev;
            ev.kind = K::Quit;
            return ev;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace platform
