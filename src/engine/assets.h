// What the engine knows of the asset libraries (from the tools' manifests).
#pragma once

#include <string>

namespace eng {

// A sprite: a strip of frames with an origin and an optional collision mask
// (half-open [left, right) x [top, bottom) in frame pixels).
struct SpriteInfo {
    std::string name, file;
    int frames = 1;
    double width = 0, height = 0;
    double xorigin = 0, yorigin = 0;
    bool hasMask = false;
    double maskLeft = 0, maskTop = 0, maskRight = 0, maskBottom = 0;
};

struct SoundInfo {
    int number = 0;
    std::string name, file;
    double seconds = 0;
    bool music = false;
};

struct FontInfo {
    std::string file;
    int size = 0;
};

}  // namespace eng
