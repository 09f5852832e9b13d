// The 143 cube icons, each in three stacked sheets: layer 1 (tinted with
// colour 1) is the body, layer 2 (tinted with colour 2) its pattern, both in
// white and light greys; layer 3 (never tinted) holds the dark outline, the
// face and the gloss. Frame n of every sheet is icon n.
//
// An icon is a body shape, a pattern and a face chosen from three small
// families; icon n = 12q + a takes pattern a and face (q + a) mod 12, so no
// two icons share both, and neighbouring icons differ in face and pattern.
#include <array>
#include <cmath>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

constexpr int kCubeIcons = 143;
constexpr int kSize = 128;
constexpr float kMid = 64, kHalf = 58;  // the body spans 6..122

struct Icon {
    int pattern, face;
    float radius;     // body corner radius
    bool inverted;    // colour 2 fills the body around the pattern instead of the pattern
};

Icon iconOf(int n) {
    static constexpr std::array<float, 12> radii = {4, 12, 22, 6, 16, 2, 26, 9, 14, 3, 19, 7};
    int a = n % 12, q = n / 12;
    return {a, (q + a) % 12, radii[q % 12], q % 3 == 1};
}

ShapeP body(const Icon& ic) { return roundRect(kMid, kMid, kHalf, kHalf, ic.radius); }
ShapeP inner(const Icon& ic) { return offset(body(ic), -10); }

ShapeP pattern(const Icon& ic) {
    const float m = kMid;
    switch (ic.pattern) {
    case 0: return roundRect(m, m, 28, 28, 5);
    case 1: return outline(roundRect(m, m, 38, 38, ic.radius * 0.6f + 4), 12);
    case 2: return polygon({{130, -2}, {130, 130}, {-2, 130}});
    case 3: return unite(unite(rect(0, 26, 128, 40), rect(0, 58, 128, 72)), rect(0, 90, 128, 104));
    case 4: {
        ShapeP s;
        for (int i = 0; i < 4; ++i) {
            ShapeP q = roundRect(i % 2 ? 100.f : 28.f, i / 2 ? 100.f : 28.f, 15, 15, 3);
            s = s ? unite(s, q) : q;
        }
        return s;
    }
    case 5: return unite(rect(50, 0, 78, 128), rect(0, 50, 128, 78));
    case 6: return roundRect(m, m, 34, 34, 4, 45);
    case 7: return circle(m, m, 34);
    case 8: return polygon({{0, 30}, {m, 78}, {128, 30}, {128, 60}, {m, 108}, {0, 60}});
    case 9: {
        ShapeP s;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if ((i + j) % 2 == 0) {
                    ShapeP q = rect(i * 32.f, j * 32.f, i * 32.f + 32, j * 32.f + 32);
                    s = s ? unite(s, q) : q;
                }
        return s;
    }
    case 10: return rect(0, 0, m, 128);
    default:
        return unite(roundRect(m, m, 9, 60, 2, 45), roundRect(m, m, 9, 60, 2, -45));
    }
}

// Layer 2's picture: the pattern, or the body around it.
ShapeP layer2(const Icon& ic) {
    ShapeP p = intersect(pattern(ic), inner(ic));
    return ic.inverted ? subtract(inner(ic), p) : p;
}

void eye(Canvas& c, float x, float y, float r) {
    c.fill(roundRect(x, y, r, r, r * 0.25f), kInk);
    c.fill(roundRect(x + r * 0.3f, y - r * 0.3f, r * 0.32f, r * 0.32f, 1), kWhite);
}

void roundEye(Canvas& c, float x, float y, float r) {
    c.fill(circle(x, y, r), kWhite);
    c.fill(outline(circle(x, y, r), 3), kInk);
    c.fill(circle(x + r * 0.25f, y + r * 0.1f, r * 0.5f), kInk);
}

void face(Canvas& c, int kind) {
    const float ly = 54, lx = 42, rx = 86;
    switch (kind) {
    case 0:
        eye(c, lx, ly, 10);
        eye(c, rx, ly, 10);
        c.fill(roundRect(64, 86, 20, 4, 2), kInk);
        break;
    case 1:
        roundEye(c, lx, ly, 12);
        roundEye(c, rx, ly, 12);
        c.fill(intersect(outline(circle(64, 72, 20), 6), rect(0, 80, 128, 128)), kInk);
        break;
    case 2:
        c.fill(polygon({{28, 44}, {56, 54}, {54, 64}, {30, 60}}), kInk);
        c.fill(polygon({{100, 44}, {72, 54}, {74, 64}, {98, 60}}), kInk);
        c.fill(intersect(outline(circle(64, 104, 20), 6), rect(0, 0, 128, 96)), kInk);
        break;
    case 3:
        c.fill(roundRect(64, 56, 40, 11, 5), kInk);
        c.fill(roundRect(50, 53, 14, 3, 1.5f), kWhite);
        c.fill(roundRect(86, 58, 5, 2.5f, 1), kWhite);
        break;
    case 4:
        c.fill(circle(64, 58, 22), kWhite);
        c.fill(outline(circle(64, 58, 22), 5), kInk);
        c.fill(circle(68, 60, 10), kInk);
        c.fill(circle(72, 55, 3.5f), kWhite);
        break;
    case 5:
        for (float x : {lx, rx})
            c.fill(intersect(outline(circle(x, 60, 11), 5), rect(0, 0, 128, 58)), kInk);
        c.fill(intersect(circle(64, 78, 18), rect(0, 78, 128, 128)), kInk);
        c.fill(intersect(circle(64, 78, 14), rect(0, 84, 128, 128)), hex(0xFF5A7A));
        break;
    case 6:
        for (float x : {lx, rx}) c.fill(crossGlyph(x, ly, 26), kInk);
        c.fill(roundRect(64, 88, 12, 6, 4), kInk);
        break;
    case 7:
        eye(c, lx + 2, ly, 7);
        eye(c, rx - 2, ly, 7);
        c.fill(roundRect(64, 86, 26, 9, 2), kInk);
        for (int i = -2; i <= 2; ++i) c.fill(rect(64 + i * 10 - 1.5f, 80, 64 + i * 10 + 1.5f, 92), kWhite);
        break;
    case 8:
        for (float x : {lx, rx}) {
            c.fill(intersect(circle(x, ly, 11), rect(0, ly, 128, 128)), kInk);
            c.fill(roundRect(x, ly, 13, 2.5f, 1), kInk);
        }
        c.fill(roundRect(70, 86, 10, 3, 1.5f), kInk);
        break;
    case 9:
        c.fill(unite(unite(roundRect(lx, 55, 17, 10, 4), roundRect(rx, 55, 17, 10, 4)), rect(lx, 51, rx, 56)), kInk);
        c.fill(polygon({{lx - 10, 50}, {lx - 4, 50}, {lx - 12, 60}}), withAlpha(kWhite, 0.8f));
        c.fill(polygon({{rx - 10, 50}, {rx - 4, 50}, {rx - 12, 60}}), withAlpha(kWhite, 0.8f));
        c.fill(intersect(outline(circle(64, 72, 18), 5), rect(0, 82, 128, 128)), kInk);
        break;
    case 10:
        c.fill(circle(lx + 4, ly, 7), kInk);
        c.fill(circle(rx - 4, ly, 7), kInk);
        c.fill(ellipse(64, 86, 10, 12), kInk);
        c.fill(ellipse(64, 90, 6, 6), hex(0xFF5A7A));
        break;
    default:
        c.fill(outline(regular(64, 64, 22, 3, -90), 6), kInk);
        c.fill(circle(64, 68, 5), kInk);
        break;
    }
}

void paintLayer1(Canvas& c, int n) {
    Icon ic = iconOf(n);
    c.fill(body(ic), Paint::linear({0, 6}, grey(1), {0, 122}, grey(0.78f)));
}

void paintLayer2(Canvas& c, int n) {
    Icon ic = iconOf(n);
    c.fill(layer2(ic), Paint::linear({0, 6}, grey(1), {0, 122}, grey(0.86f)));
}

void paintLayer3(Canvas& c, int n) {
    Icon ic = iconOf(n);
    ShapeP b = body(ic);
    c.fill(outline(layer2(ic), 3), withAlpha(kInk, 0.9f));
    c.fill(outline(inner(ic), 3), withAlpha(kInk, 0.9f));
    // gloss along the top edge, white so it lights whatever colour lies below
    c.fill(intersect(offset(b, -5), roundRect(kMid, 20, 48, 8, 8)), withAlpha(kWhite, 0.22f));
    face(c, ic.face);
    c.fill(outline(offset(b, -2.5f), 5), kInk);
}

}  // namespace

void addIcons(Registry& r) {
    r.add({"S_ICONOS_CUBO", kCubeIcons, kSize, kSize, 64, 64, std::nullopt, paintLayer1});
    r.add({"S_ICONOS_CUBO_2", kCubeIcons, kSize, kSize, 64, 64, std::nullopt, paintLayer2});
    r.add({"S_ICONOS_CUBO_3", kCubeIcons, kSize, kSize, 64, 64, std::nullopt, paintLayer3});
}

}  // namespace art
