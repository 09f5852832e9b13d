// Paths: polylines read from data files that instances follow at a speed.
//
// An instance on a path is moved by the motion phase in place of its speeds:
// each step it goes `speed` pixels on along the path, placed so that the
// path's first point lies where the instance stood when it started; past the
// end it starts again from the first point, carrying the distance over, so a
// closed path loops without a jump.
#pragma once

#include <string>
#include <vector>

namespace eng {

class GameDefinition;
class Instance;

struct PathPoint {
    double x = 0, y = 0;
};

// A path: its points in order; a closed one runs on from the last point back
// to the first.
struct Path {
    std::string name;
    std::vector<PathPoint> points;
    bool closed = false;

    double length() const;
    // The point `distance` pixels along the path, clamped to its ends.
    PathPoint at(double distance) const;
};

// What an instance keeps of the path it follows.
struct PathFollow {
    int path = -1;          // index in the game definition; -1 none
    double distance = 0;    // pixels run since the first point
    double speed = 0;       // pixels per step
    double dx = 0, dy = 0;  // where the path's origin lies in the room

    bool on() const { return path >= 0; }
};

// One step along the instance's path (the motion phase's part for paths).
void advancePath(const GameDefinition& def, Instance& inst);

}  // namespace eng
