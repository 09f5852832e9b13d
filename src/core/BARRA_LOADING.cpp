#include "core/BARRA_LOADING.h"

#include "core/rooms.h"

namespace game {

namespace {
// With the bar's frame count, this sets how long the loading shows.
constexpr double kFramesPerStep = 0.9;
}  // namespace

void BARRA_LOADING::describe(eng::TypeBuilder<BARRA_LOADING>& b) { b.name("BARRA_LOADING").sprite("S_BARRA_LOADING"); }

void BARRA_LOADING::onCreate() { animSpeed = kFramesPerStep; }

void BARRA_LOADING::onStep() {
    GameState& s = gs(*this);
    s.dimension = 0;
    s.velocidad = 0;
}

void BARRA_LOADING::onAnimationEnd() { world().gotoRoom(kMainMenu); }

}  // namespace game
