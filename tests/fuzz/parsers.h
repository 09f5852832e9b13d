// The game's parsers of outside input, each run over one input the way the
// game runs it. The fuzz targets call these; so does the replay of every
// input that ever crashed one, in the ordinary test suite.
#pragma once

#include <string_view>

namespace fuzz {

void slot(std::string_view data);         // a save slot, loaded into a world
void roomFile(std::string_view data);     // a room file (Tiled JSON)
void levelFile(std::string_view data);    // a level file
void inputScript(std::string_view data);  // an input script, parsed and checked
void settings(std::string_view data);     // the settings file

struct Parser {
    const char* name;  // also the folder of its corpora
    void (*run)(std::string_view);
};

inline constexpr Parser kParsers[] = {
    {"slot", slot}, {"room", roomFile}, {"level", levelFile}, {"input", inputScript}, {"settings", settings},
};

}  // namespace fuzz
