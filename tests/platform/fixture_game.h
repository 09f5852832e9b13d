// A tiny game for the platform's tests: its own object types, rooms, sprites
// and state, so the tests never depend on the real game's rooms.
//
// FX_PICTURE: a tinted, turned, mirrored arrow seen through a turned view,
//   with overlay text and an overlay marker.
// FX_BUTTONS: two buttons seen through a zoomed, turned view; each counts its
//   releases in a global.
// FX_TOUCH: a probe that writes, for every step, the game's touch tests'
//   answers (button 1 held and released, button 2 held).
#pragma once

#include <memory>
#include <string>

#include "engine/game.h"
#include "engine/state.h"
#include "engine/world.h"

namespace fixture {

struct FxState : eng::State<FxState> {
    eng::ValueArray pulsado;    // releases over FxButton
    eng::ValueArray senuelo;    // releases over FxDecoy
    eng::ValueArray sostenido;  // per step: any pointer held
    eng::ValueArray soltado;    // per step: any pointer released
    eng::ValueArray derecho;    // per step: the right button held
    eng::ValueArray ritmo;      // per step: the real frame rate the world reads
    void visit(eng::StateVisitor& v) override {
        ENG_FIELD(v, pulsado);
        ENG_FIELD(v, senuelo);
        ENG_FIELD(v, sostenido);
        ENG_FIELD(v, soltado);
        ENG_FIELD(v, derecho);
        ENG_FIELD(v, ritmo);
    }
};

// Where the arrow of FX_PICTURE stands and how it is drawn.
inline constexpr double kArrowX = 700, kArrowY = 420;
inline constexpr double kArrowXScale = -3, kArrowYScale = 3, kArrowAngle = 30;
inline constexpr std::uint32_t kArrowBlend = 0x30C0FF;  // engine colour: R FF, G C0, B 30
// The arrow's picture: 32 by 16, origin at its centre; the left half white,
// the right half grey 128 (frame 0).
inline constexpr int kArrowW = 32, kArrowH = 16;
// FX_PICTURE's view: the room seen turned.
inline constexpr double kViewX = 200, kViewY = 100, kViewW = 1024, kViewH = 575, kViewAngle = 20;
// The overlay marker, in overlay units, and its colour (engine colour).
inline constexpr double kMarkL = 900, kMarkT = 500, kMarkR = 1000, kMarkB = 560;
inline constexpr std::uint32_t kMarkColour = 0x00FF00;
inline constexpr const char* kOverlayText = "Sí, ¡año!";

// The definition, built once per process (sprites written to a temporary folder).
std::shared_ptr<const eng::GameDefinition> definition();

// The folder of this process's fixture files.
std::string scratchDir();

}  // namespace fixture
