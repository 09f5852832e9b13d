// The difficulty curve as a picture: each set's completion rate, level by
// level, drawn with the game's own renderer and saved as PNG.
#pragma once

#include <string>
#include <vector>

#include "engine/game.h"

namespace levels {

struct CurvePoint {
    std::string room;  // a level room of a numbered set
    double rate = 0;   // completed runs, 0 to 1
};

// Draws the points of each set (Vantor, Nembra, Kalvorin with the vault
// level as its 8th) along its level numbers; false with a message on failure.
bool drawCurve(const std::vector<CurvePoint>& points, const std::string& title, const eng::GameDefinition& def,
               const std::string& file, std::string& error);

}  // namespace levels
