// Device events to engine input: window pixels through the letterbox to
// overlay units, finger slots shared with the mouse, and the keys the game
// knows. Built from plain SDL_Event values; no display needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window_input.h"

namespace {

using eng::InputEventKind;
using platform::WindowInput;

SDL_Event mouseButton(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(bool down, SDL_Keycode k, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}

TEST(WindowInput, PointerPositionsGoThroughTheLetterbox) {
    WindowInput in;
    // 800 by 600: the picture is 800 by 449.2 with bars of 75.4 above and below.
    const double bar = (600 - 575 * 800.0 / 1024) / 2;
    auto ev = in.translate(mouseButton(true, SDL_BUTTON_LEFT, 400, static_cast<int>(bar + 0.5)), 800, 600, 1024, 575);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->kind, InputEventKind::PointerDown);
    EXPECT_EQ(ev->pointer, 0);
    EXPECT_NEAR(ev->x, 512, 1e-9);
    EXPECT_NEAR(ev->y, 0, 1.5);
    // A finger at the window's centre is the overlay's centre.
    ev = in.translate(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), 800, 600, 1024, 575);
    ASSERT_TRUE(ev);
    EXPECT_NEAR(ev->x, 512, 1e-3);
    EXPECT_NEAR(ev->y, 287.5, 1e-3);
    ev = in.translate(mouseButton(false, SDL_BUTTON_RIGHT, 0, 300), 1600, 900, 1024, 575);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->kind, InputEventKind::RightUp);
}

TEST(WindowInput, FingersTakeFreeSlotsAndTheMouseKeepsSlotZero) {
    WindowInput in;
    auto slot = [&](const SDL_Event& e) {
        auto ev = in.translate(e, 1024, 575, 1024, 575);
        return ev ? ev->pointer : -1;
    };
    EXPECT_EQ(slot(finger(SDL_FINGERDOWN, 100, 0.1f, 0.1f)), 0);
    EXPECT_EQ(slot(finger(SDL_FINGERDOWN, 200, 0.2f, 0.2f)), 1);
    EXPECT_EQ(slot(finger(SDL_FINGERMOTION, 200, 0.3f, 0.3f)), 1);
    EXPECT_EQ(slot(finger(SDL_FINGERUP, 100, 0.1f, 0.1f)), 0);
    EXPECT_EQ(slot(finger(SDL_FINGERMOTION, 100, 0.1f, 0.1f)), -1) << "a lifted finger moves nothing";
    // With the mouse button down, slot 0 is the mouse's.
    EXPECT_EQ(slot(mouseButton(true, SDL_BUTTON_LEFT, 5, 5)), 0);
    EXPECT_EQ(slot(finger(SDL_FINGERDOWN, 300, 0.5f, 0.5f)), 2);
    // Mouse events that SDL makes up from touches are not a second pointer.
    EXPECT_FALSE(in.translate(mouseButton(true, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID), 1024, 575, 1024, 575));
    for (SDL_FingerID f = 400; f < 410; ++f) slot(finger(SDL_FINGERDOWN, f, 0.5f, 0.5f));
    EXPECT_EQ(slot(finger(SDL_FINGERDOWN, 999, 0.5f, 0.5f)), -1) << "an eleventh point is dropped";
}

TEST(WindowInput, KeysTheGameKnows) {
    const struct {
        SDL_Keycode sdl;
        eng::Key key;
    } cases[] = {
        {SDLK_ESCAPE, eng::Key::Escape},   {SDLK_BACKSPACE, eng::Key::Back},  {SDLK_AC_BACK, eng::Key::Back},
        {SDLK_RETURN, eng::Key::Enter},    {SDLK_KP_ENTER, eng::Key::Enter},  {SDLK_SPACE, eng::Key::Space},
        {SDLK_a, eng::keyFromLetter('a')}, {SDLK_z, eng::keyFromLetter('z')}, {SDLK_F1, eng::Key::None},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::keyFromSdl(c.sdl), c.key) << c.sdl;
    WindowInput in;
    auto down = in.translate(key(true, SDLK_BACKSPACE), 1024, 575, 1024, 575);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, InputEventKind::KeyDown);
    EXPECT_EQ(static_cast<int>(down->key), 8);
    EXPECT_FALSE(in.translate(key(true, SDLK_BACKSPACE, 1), 1024, 575, 1024, 575)) << "a held key's repeats";
    EXPECT_FALSE(in.translate(key(true, SDLK_F1), 1024, 575, 1024, 575));
}

}  // namespace
