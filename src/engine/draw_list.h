// The draw list: everything one frame shows, recorded by the engine and
// rendered by a backend (SDL window, software screenshot) or read by tests.
//
// A frame has two layers. The room layer is in room coordinates and is seen
// through view 0 (its position, size and angle), then squeezed horizontally by
// foldScale about the screen's centre (the mirror fold). The overlay layer is
// in overlay coordinates (1024 by 575 by default) and is never rotated,
// zoomed or folded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A colour as the backends take it.
struct Rgb {
    std::uint8_t r = 255, g = 255, b = 255;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colours in game data are engine values B*65536 + G*256 + R; this is the one
// place they are converted.
constexpr Rgb rgbFromEngine(std::uint32_t c) {
    return Rgb{static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
               static_cast<std::uint8_t>((c >> 16) & 0xFF)};
}
inline constexpr std::uint32_t kWhite = 0xFFFFFF;

// Sprite and font handles: indexes into the loaded libraries; -1 is none.
using SpriteId = int;
using FontId = int;
inline constexpr SpriteId kNoSprite = -1;

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

enum class DrawKind : std::uint8_t {
    Sprite,  // sprite frame at (x, y), origin from the manifest
    Tiled,   // sprite frame repeated over the whole visible area (backgrounds)
    Line,    // (x, y) to (x2, y2), width
    Rect,    // (x, y) to (x2, y2), filled or outline
    Text,    // text at (x, y) with font and alignment
};

// One drawing command. Fields a kind does not use keep their defaults.
struct DrawCmd {
    // Written out rather than defaulted: with a defaulted one, every command
    // added to a list is first zeroed whole, then given its defaults.
    DrawCmd() {}  // NOLINT(modernize-use-equals-default)
    // A sprite: each field written once.
    DrawCmd(SpriteId s, int f, double px, double py, double xs, double ys, double a, Rgb b, double al, double d,
            std::uint64_t o)
        : sprite(s),
          frame(f),
          x(px),
          y(py),
          xscale(xs),
          yscale(ys),
          angle(a),
          blend(b),
          alpha(al),
          depth(d),
          owner(o) {}
    DrawKind kind = DrawKind::Sprite;
    SpriteId sprite = kNoSprite;
    int frame = 0;  // already wrapped to the sprite's frame count
    double x = 0, y = 0;
    double x2 = 0, y2 = 0;
    double xscale = 1, yscale = 1;  // signed: a negative scale mirrors
    double angle = 0;               // degrees, counter-clockwise on screen
    Rgb blend;                      // multiplied into the picture
    double alpha = 1;
    double width = 1;    // line width
    bool filled = true;  // rectangles
    FontId font = 0;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    std::string text;
    double depth = 0;  // for tests and debugging; the list is already in order
    // Creation serial of the instance whose handler drew it; 0 for tiles and
    // backgrounds. Lets a tap press what a button drew, not its box.
    std::uint64_t owner = 0;
};

// View 0 as the room layer is seen through.
struct ViewRect {
    double x = 0, y = 0;       // top-left in the room
    double w = 1024, h = 575;  // size in the room
    double angle = 0;          // degrees, about the view's centre
};

// One frame's picture.
struct DrawList {
    Rgb background{0, 0, 0};  // the room's clear colour
    ViewRect view;
    double foldScale = 1;  // horizontal squeeze of the room picture, 1 to -1
    double overlayW = 1024, overlayH = 575;
    std::vector<DrawCmd> room;     // in painting order
    std::vector<DrawCmd> overlay;  // in painting order

    void clear() {
        room.clear();
        overlay.clear();
    }
};

}  // namespace eng
