// The boost flame: drawn at the player while an orb flight or the meteor's
// straight flight lasts, pointing back along the flight, tinted from the
// effect palette by colour 1. It keeps the height it was made at (a carrying
// mode moves it), takes the runner's x and goes in the first step without a
// flight.
#pragma once

#include <optional>

#include "core/game_object.h"

namespace game {

class O_FLAMITA_XD : public GameObject<O_FLAMITA_XD> {
public:
    static void describe(eng::TypeBuilder<O_FLAMITA_XD>& t);
    void onCreate() override;
    void onStep() override;
    void onEndStep() override;

private:
    void tint();
};

// The flame's drawn angle by run direction, flight state and gravity; nothing
// while there is no flight (the flame then removes itself) or for values
// outside the table.
std::optional<double> flameAngle(const GameState& s);

}  // namespace game
