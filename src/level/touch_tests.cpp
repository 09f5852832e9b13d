/*
 * Answers held, pressed and released with one lookup: each public test gives anyPoint a pointer to
 * the ButtonState member it wants read.
 */
#include "level/touch_tests.h"

namespace game {

namespace {

using Field = bool eng::ButtonState::*;

// Looks at points 0 to 9 in order; true at the first that matches.
bool anyPoint(const eng::World& w, TouchButton b, Field f) {
    const eng::InputState& in = w.input();
    // The right button has a single state of its own, so the touch points are not looked at; any
    // other value of b falls through to them.
    if (b == TouchButton::Right) return in.right.*f;
    for (const eng::PointerState& p : in.pointers) {
        if (p.button.*f) return true;
    }
    return false;
}

}  // namespace

bool Touch_Held(const eng::World& w, TouchButton b) { return anyPoint(w, b, &eng::ButtonState::held); }
bool Touch_Pressed(const eng::World& w, TouchButton b) { return anyPoint(w, b, &eng::ButtonState::pressed); }
bool Touch_Released(const eng::World& w, TouchButton b) { return anyPoint(w, b, &eng::ButtonState::released); }

// Right is asked first, and the points are searched only if it says no.
bool touchHeldEither(const eng::World& w) {
    return Touch_Held(w, TouchButton::Right) || Touch_Held(w, TouchButton::Left);
}
bool touchPressedEither(const eng::World& w) {
    return Touch_Pressed(w, TouchButton::Right) || Touch_Pressed(w, TouchButton::Left);
}
// True as soon as one point is released, even while another is still held, so it does not mean
// that nothing is down.
bool touchReleasedEither(const eng::World& w) {
    return Touch_Released(w, TouchButton::Right) || Touch_Released(w, TouchButton::Left);
}

}  // namespace game
