// Small helpers every game object type uses: the game state, the base alias
// and the run speed table shared by the runner, the camera anchor and the modes.
#pragma once

#include <array>
#include <optional>

#include "core/game_state.h"
#include "engine/instance.h"
#include "engine/world.h"

namespace game {

// Every game object type derives from GameObject<Self, Parent>.
template <class Self, class Parent = eng::Instance>
using GameObject = eng::Object<Self, Parent>;

// The game's globals inside a world.
inline GameState& gs(eng::World& w) { return w.state<GameState>(); }
// The game's globals as seen from an instance's handler.
inline GameState& gs(const eng::Instance& self) { return self.world().state<GameState>(); }

// One row of the run speed table: speed code to pixels per step.
struct SpeedRow {
    double code;
    double pixelsPerStep;
};

inline constexpr std::array<SpeedRow, 8> kSpeedTable{{
    {0, 0},
    {0.25, 5},
    {0.5, 7.5},
    {1, 10},
    {2, 12.5},
    {3, 15},
    {4, 17.5},
    {5, 20},
}};

// The run speed (rightward, unsigned) of a speed code; nothing for a code
// outside the table, whose readers then keep their previous speed.
inline std::optional<double> runSpeed(const eng::Value& code) {
    for (const SpeedRow& row : kSpeedTable) {
        if (code == row.code) return row.pixelsPerStep;
    }
    return std::nullopt;
}

// The run speed signed by the run direction (dimension 1 runs leftward);
// nothing for a code outside the table.
inline std::optional<double> signedRunSpeed(const GameState& s) {
    std::optional<double> v = runSpeed(s.velocidad[0]);
    if (v && s.dimension[0] == 1) *v = -*v;
    return v;
}

}  // namespace game
