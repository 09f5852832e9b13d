// A room as data: what a room file (or a level loader) describes. The room's
// creation code is C++ and lives in the game definition beside it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/draw_list.h"

namespace eng {

// One instance placed in a room, with the transform the room gives it.
struct PlacedInstance {
    std::string type;  // object type name
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;  // degrees, counter-clockwise
    std::uint32_t blend = kWhite;
    // Where it was defined, for error messages (RoomData::place): a line and
    // column of the room's source file, so the tens of thousands of pieces of
    // the levels keep no text each; or, with line 0, this label.
    std::string label;
    int line = 0, col = 0;  // col 0: the line only
    int frame = 0;          // the sprite frame it starts on, as a room builder chose it
    bool visible = true;    // false: starts hidden (its layer was)
};

// One tile: a frame of a tileset sprite, its top-left corner at (x, y).
struct Tile {
    std::string sprite;
    int frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;  // -1 flips
};

// Tiles drawn together at one depth, tinted and shifted as one.
struct TileLayer {
    double depth = 0;
    std::uint32_t blend = kWhite;
    double shiftX = 0, shiftY = 0;
    bool visible = true;
    std::vector<Tile> tiles;
};

// A picture repeated over the view, scrolling by its speed each step.
struct Background {
    std::string sprite;
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
    bool foreground = false;  // drawn over the instances
    bool visible = true;
};

// View 0 as the room starts it.
struct RoomView {
    double x = 0, y = 0, w = 1024, h = 575;
    double angle = 0;
    std::string follow;  // object type name; "" none
    double borderX = 0, borderY = 0;
    double speedX = -1, speedY = -1;
};

struct RoomData {
    std::string name;
    double width = 1024, height = 575;
    std::uint32_t background = 0;  // engine colour of the clear
    RoomView view;
    std::vector<Background> backgrounds;
    std::vector<TileLayer> tileLayers;
    std::vector<PlacedInstance> instances;
    std::string source;  // the file it came from, "" when built in code
    // The game's own numbers for the room, by name; the engine keeps them only.
    std::map<std::string, double> settings;

    // Where a placed piece was defined: "source:line:col", or its label.
    std::string place(const PlacedInstance& p) const;
};

// "file:line", or "file:line:col" when col is above 0: where an error lies.
std::string sourcePlace(const std::string& file, int line, int col = 0);

}  // namespace eng
