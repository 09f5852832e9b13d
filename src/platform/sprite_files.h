// The sprite pictures checked before a run: each PNG strip must be there, be
// a whole PNG, and be as large as its manifest says (its frames side by side),
// so a bad file stops the program instead of drawing nothing or stretched.
#pragma once

#include <string>
#include <vector>

#include "engine/game.h"

namespace platform {

// One message per bad file, naming it; empty when every picture is sound.
// Reads only each file's header and end, so it costs little at start-up.
std::vector<std::string> checkSpriteFiles(const eng::GameDefinition& def);

}  // namespace platform
