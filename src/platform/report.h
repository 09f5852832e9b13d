// The JSON report of a run: where it ended, the whole game state by name, how
// many instances of each object type there are, and every request the game
// made of the world. Scripts and tests read it, so its shape is kept stable.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/world.h"

namespace platform {

nlohmann::json makeReport(eng::World& world, std::uint64_t seed);

// Writes the report to file; false with a message in error on failure.
// laterErrors: errors the world did not see (saves that failed after their step).
bool writeReport(eng::World& world, std::uint64_t seed, const std::string& file, std::string& error,
                 const std::vector<std::string>& laterErrors = {});

}  // namespace platform
