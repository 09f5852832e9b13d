// Translates SDL's device events into the engine's input events, in overlay
// coordinates through the window's letterbox.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "engine/input.h"

namespace platform {

class WindowInput {
public:
    // The event for one SDL event, if it is one the game takes. windowW/H is
    // the window's size in the units of mouse events; overlayW/H the overlay's.
    std::optional<eng::InputEvent> translate(const SDL_Event& e, int windowW, int windowH, double overlayW,
                                             double overlayH);

private:
    // Touch points by slot; slot 0 is shared with the mouse.
    int slotOf(SDL_FingerID finger, bool claim);
    std::array<SDL_FingerID, eng::kPointerCount> fingers_{};
    std::array<bool, eng::kPointerCount> used_{};
    bool mouseDown_ = false;
};

// The engine key for an SDL key, or Key::None.
eng::Key keyFromSdl(SDL_Keycode k);

}  // namespace platform
