// Command-line helpers shared by the level tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"

namespace levels {

// A whole number from `low` to `high`, or nothing.
std::optional<std::int64_t> wholeNumber(const std::string& text, std::int64_t low, std::int64_t high);

// The game as the build made it, or the folders given; its errors printed.
std::shared_ptr<const eng::GameDefinition> loadGame(const std::string& dataDir, const std::string& assetDir);

// Every level file of the folder that has an input script beside it, by room name.
std::vector<std::string> levelsWithScripts(const std::string& levelDir);

}  // namespace levels
