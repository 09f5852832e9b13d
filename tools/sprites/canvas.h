// A small anti-aliased painter for the sprite generator.
//
// Shapes are signed distance functions in pixels (negative inside), so every
// edge gets exact one-pixel anti-aliasing without supersampling, and strokes,
// glows and insets all come from the same distance. A Canvas holds
// premultiplied RGBA floats; painting is "source over".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace art {

// A straight (not premultiplied) colour, each channel 0..1.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

// 0xRRGGBB with an alpha.
Rgba hex(std::uint32_t rgb, float a = 1);
Rgba grey(float v, float a = 1);
Rgba mix(const Rgba& p, const Rgba& q, float t);
Rgba withAlpha(Rgba c, float a);

struct Vec {
    float x = 0, y = 0;
};

// What a shape is filled with: one colour, or a gradient between two.
struct Paint {
    enum class Kind : std::uint8_t { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Rgba c0, c1;
    Vec p0, p1;        // linear: from p0 (c0) to p1 (c1); radial: centre p0
    float radius = 1;  // radial: distance at which c1 is reached

    static Paint solid(Rgba c);
    static Paint linear(Vec from, Rgba c0, Vec to, Rgba c1);
    static Paint radial(Vec centre, float radius, Rgba inner, Rgba outer);
    Rgba at(float x, float y) const;
};

// Axis-aligned bounds of a shape, in pixels.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
};

// A signed distance field: dist < 0 inside, in pixels.
class Shape {
public:
    virtual ~Shape() = default;
    virtual float dist(float x, float y) const = 0;
    virtual Box bounds() const = 0;
};
using ShapeP = std::shared_ptr<const Shape>;

ShapeP circle(float cx, float cy, float r);
ShapeP ellipse(float cx, float cy, float rx, float ry);
// Centre, half sizes, corner radius, rotation in degrees (counter-clockwise on screen).
ShapeP roundRect(float cx, float cy, float hw, float hh, float radius, float angleDeg = 0);
ShapeP rect(float x0, float y0, float x1, float y1);
ShapeP polygon(std::vector<Vec> pts);
ShapeP regular(float cx, float cy, float r, int sides, float angleDeg = -90);
ShapeP star(float cx, float cy, float rOuter, float rInner, int points, float angleDeg = -90);
ShapeP capsule(Vec a, Vec b, float r);
// Boolean combinations (approximate distances, exact at the edges).
ShapeP unite(ShapeP a, ShapeP b);
ShapeP subtract(ShapeP a, ShapeP b);
ShapeP intersect(ShapeP a, ShapeP b);
// The shape grown (d > 0) or shrunk (d < 0).
ShapeP offset(ShapeP s, float d);
// The band |dist| < width / 2 around the outline.
ShapeP outline(ShapeP s, float width);
// Turned by angleDeg about (px, py), then scaled by k about the same point.
ShapeP transformed(ShapeP s, float px, float py, float angleDeg, float k = 1);

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h);

    int width() const { return w_; }
    int height() const { return h_; }

    void clear(Rgba c);
    void fill(const Shape& s, const Paint& p, float opacity = 1);
    void fill(const ShapeP& s, const Paint& p, float opacity = 1) { fill(*s, p, opacity); }
    void fill(const ShapeP& s, Rgba c, float opacity = 1) { fill(*s, Paint::solid(c), opacity); }
    void stroke(const ShapeP& s, float width, Rgba c, float opacity = 1);
    // A soft halo: full strength at the edge, fading out over radius pixels.
    void glow(const ShapeP& s, float radius, Rgba c, float strength = 1);
    // Alpha-composites another canvas at (dx, dy).
    void draw(const Canvas& src, int dx, int dy, float opacity = 1);
    // Multiplies every pixel's alpha by (1 - a) (used to punch holes).
    void erase(const ShapeP& s, float amount = 1);

    // Premultiplied RGBA at a pixel.
    const float* at(int x, int y) const { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }
    float* at(int x, int y) { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }
    void blendPixel(int x, int y, Rgba c, float coverage);

    // Straight 8-bit RGBA rows, top to bottom.
    std::vector<std::uint8_t> toRgba8() const;

private:
    int w_ = 0, h_ = 0;
    std::vector<float> px_;
};

// Text rendered with a TrueType font, drawn with its centre at (cx, cy).
// Returns the text's width and height in pixels.
struct TextStyle {
    std::string font = "DejaVuSans-Bold.ttf";
    int size = 24;
    Rgba colour;
    float glowRadius = 0;  // 0: no glow
    Rgba glowColour;
    float outline = 0;  // dark outline width in pixels, 0: none
    Rgba outlineColour = {0, 0, 0, 1};
    float maxWidth = 0;  // >0: shrink the size until the text fits
};
Vec drawText(Canvas& c, const std::string& utf8, float cx, float cy, const TextStyle& st);

// Must be called once before drawText; folder holds the .ttf files.
bool initText(const std::string& fontFolder);

}  // namespace art
