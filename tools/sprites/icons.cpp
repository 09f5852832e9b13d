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
#include <vector>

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
    float radius;   // body corner radius
    bool inverted;  // colour 2 fills the body around the pattern instead of the pattern
    int variant;    // 0 as drawn, 1 turned a quarter and shrunk, 2 turned an eighth and grown
    bool rim;       // a band of colour 2 just inside the outline
};

// q picks inversion (bit 0), the pattern's variant and, in its upper half,
// a rounder body with a rim, so icons that share a pattern still differ in
// two ways besides the face.
Icon iconOf(int n) {
    static constexpr std::array<float, 12> radii = {3, 6, 2, 8, 4, 7, 22, 16, 26, 14, 20, 18};
    int a = n % 12, q = n / 12;
    return {a, (q + a) % 12, radii[q], (q & 1) != 0, (q >> 1) % 3, q >= 6};
}

ShapeP body(const Icon& ic) { return roundRect(kMid, kMid, kHalf, kHalf, ic.radius); }
ShapeP inner(const Icon& ic) { return offset(body(ic), -10); }

ShapeP basePattern(const Icon& ic);

ShapeP pattern(const Icon& ic) {
    ShapeP p = basePattern(ic);
    if (ic.variant == 1) return transformed(p, kMid, kMid, 90, 0.78f);
    if (ic.variant == 2) return transformed(p, kMid, kMid, 45, 1.2f);
    return p;
}

ShapeP basePattern(const Icon& ic) {
    const float m = kMid;
    switch (ic.pattern) {
        case 0:
            return roundRect(m, m, 28, 28, 5);
        case 1:
            return outline(roundRect(m, m, 38, 38, ic.radius * 0.6f + 4), 12);
        case 2:
            return roundRect(m, m, 19, 100, 0, -45);  // a diagonal band
        case 3:
            return unite(unite(rect(0, 26, 128, 40), rect(0, 58, 128, 72)), rect(0, 90, 128, 104));
        case 4: {
            ShapeP s;
            for (int i = 0; i < 4; ++i) {
                ShapeP q = roundRect(i % 2 ? 100.f : 28.f, i / 2 ? 100.f : 28.f, 15, 15, 3);
                s = s ? unite(s, q) : q;
            }
            return s;
        }
        case 5:
            return unite(rect(50, 0, 78, 128), rect(0, 50, 128, 78));
        case 6:
            return roundRect(m, m, 34, 34, 4, 45);
        case 7:
            return circle(m, m, 34);
        case 8:
            return polygon({{0, 30}, {m, 78}, {128, 30}, {128, 60}, {m, 108}, {0, 60}});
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
        case 10:
            return rect(-80, -80, m, 208);  // a half plane, whatever the turn
        default:
            return unite(roundRect(m, m, 9, 60, 2, 45), roundRect(m, m, 9, 60, 2, -45));
    }
}

// Layer 2's picture: the pattern, or the body around it.
ShapeP layer2(const Icon& ic) {
    ShapeP p = intersect(pattern(ic), inner(ic));
    p = ic.inverted ? subtract(inner(ic), p) : p;
    return ic.rim ? unite(p, outline(offset(body(ic), -7.5f), 5)) : p;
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
            for (float x : {lx, rx}) c.fill(intersect(outline(circle(x, 60, 11), 5), rect(0, 0, 128, 58)), kInk);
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
            c.fill(unite(unite(roundRect(lx, 55, 17, 10, 4), roundRect(rx, 55, 17, 10, 4)), rect(lx, 51, rx, 56)),
                   kInk);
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

// The 3D set's cube skin: a shaded cube turning about its upright axis. A
// quarter turn looks like the start again, so 24 frames loop seamlessly;
// frame 0 is the resting pose the landing shows.
constexpr int k3dFrames = 24;
constexpr int k3dShipFrames = 8;

// The modes are drawn by their layers; their own picture is only a frame.
void paintModeMask(Canvas& c, int) { c.fill(outline(roundRect(64, 64, 52, 52, 6), 3), withAlpha(kWhite, 0.6f)); }

// The 3D set's ship skin: a lit wedge with a cockpit bubble whose glint
// sweeps across, in the 3D cube's colours.
void paint3dShip(Canvas& c, int f) {
    const float sweep = static_cast<float>(f) / k3dShipFrames;
    ShapeP hull = polygon({{14, 74}, {40, 56}, {96, 52}, {116, 66}, {104, 86}, {28, 88}});
    c.glow(hull, 6, withAlpha(kCyan, 0.4f));
    c.fill(hull, Paint::linear({0, 52}, kMagenta, {0, 88}, hex(0x5A0A4C)));
    ShapeP top = polygon({{40, 56}, {96, 52}, {116, 66}, {58, 68}});
    c.fill(top, Paint::linear({0, 52}, kCyan, {0, 68}, hex(0x137C8A)));
    c.fill(outline(hull, 2.5f), hex(0xFFD8F6));
    ShapeP bubble = circle(66, 50, 14);
    c.fill(bubble, Paint::linear({0, 36}, withAlpha(kCyan, 0.9f), {0, 64}, withAlpha(kBlue, 0.6f)));
    c.fill(outline(bubble, 2), kWhite);
    c.fill(circle(56 + 20 * sweep, 46, 3), withAlpha(kWhite, 0.85f));
}
void paint3dCube(Canvas& c, int f) {
    const float turn = (f * 90.f / k3dFrames + 20) * 3.14159265f / 180, tilt = -0.45f;
    struct P3 {
        float x, y, z;
    };
    auto project = [&](P3 p) {
        float x = p.x * std::cos(turn) + p.z * std::sin(turn), z = -p.x * std::sin(turn) + p.z * std::cos(turn);
        float y = p.y * std::cos(tilt) - z * std::sin(tilt);
        float zz = p.y * std::sin(tilt) + z * std::cos(tilt);
        return P3{kMid + x * 34, kMid + 4 + y * 34, zz};
    };
    // faces as four corners and the face's outward normal
    const P3 n[6] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    const Rgba tone[6] = {kMagenta, kMagenta, kMagenta,
                          kMagenta, kCyan,    kCyan};  // sides alike, so a quarter turn loops
    struct Face {
        std::vector<Vec> pts;
        float depth;
        Rgba col;
    };
    std::vector<Face> faces;
    for (int i = 0; i < 6; ++i) {
        P3 a = n[i], u = a.x != 0 ? P3{0, 1, 0} : P3{1, 0, 0};
        P3 v{a.y * u.z - a.z * u.y, a.z * u.x - a.x * u.z, a.x * u.y - a.y * u.x};
        P3 nn = project({a.x, a.y, a.z});
        P3 o = project({0, 0, 0});
        if (nn.z - o.z <= 0.01f) continue;  // facing away
        Face fc{{}, nn.z - o.z, tone[i]};
        for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            P3 q = project({a.x + su * u.x + sv * v.x, a.y + su * u.y + sv * v.y, a.z + su * u.z + sv * v.z});
            fc.pts.push_back({q.x, q.y});
        }
        faces.push_back(fc);
    }
    ShapeP all;
    for (auto& fc : faces) all = all ? unite(all, polygon(fc.pts)) : polygon(fc.pts);
    if (all) c.glow(all, 8, withAlpha(kCyan, 0.4f));
    for (auto& fc : faces) {
        ShapeP poly = polygon(fc.pts);
        float light = 0.45f + 0.55f * fc.depth;
        c.fill(poly, mix(kNight, fc.col, light * 0.8f));
        c.fill(offset(poly, -9), withAlpha(kNight, 0.55f));
        c.fill(outline(poly, 3), mix(fc.col, kWhite, 0.4f));
    }
}

}  // namespace

void addIcons(Registry& r) {
    r.add({"S_ICONOS_3D_CUBO", k3dFrames, kSize, kSize, 64, 64, std::nullopt, paint3dCube});
    r.add({"S_ICONOS_3D_NAVE", k3dShipFrames, kSize, kSize, 64, 64, std::nullopt, paint3dShip});
    // The ship's collision mask, flatter than the cube's: its create-time
    // side test runs at scale 1, and at a cube's resting height it must not
    // reach into the floor (28 px below its origin at most).
    r.add({"S_MASCARA_NAVE", 1, kSize, kSize, 64, 64, MaskBox{24, 38, 104, 90}, paint3dShip});
    // The other modes' mask, a little inside the cube's: made where a cube
    // rests, a mode whose scale grows from 0.45 to 0.5 after its first small
    // fall still clears the floor.
    r.add({"S_MASCARA_MODOS", 1, kSize, kSize, 64, 64, MaskBox{12, 12, 116, 116}, paintModeMask});
    // The wave turns its mask by its 35 degree heading: turned, it still
    // reaches no further than a resting cube's.
    r.add({"S_MASCARA_WAVE", 1, kSize, kSize, 64, 64, MaskBox{24, 24, 104, 104}, paintModeMask});
    r.add({"S_ICONOS_CUBO", kCubeIcons, kSize, kSize, 64, 64, std::nullopt, paintLayer1});
    r.add({"S_ICONOS_CUBO_2", kCubeIcons, kSize, kSize, 64, 64, std::nullopt, paintLayer2});
    r.add({"S_ICONOS_CUBO_3", kCubeIcons, kSize, kSize, 64, 64, std::nullopt, paintLayer3});
}

}  // namespace art
