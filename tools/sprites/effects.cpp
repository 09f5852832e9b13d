// Level effects: the screen glow, the spawn spark, the orb ring and spark,
// the square shared by the trail and the drifting view squares, and the
// one-shot animation. The tinted ones are white.
//
// Lifetimes: the glow, the spark and the one-shot animation play one frame
// per step and end with their animation, so their frame counts are their
// lifetimes in steps.
#include <cmath>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

constexpr float kPi = 3.14159265f;
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }

// The glow is drawn 20 times wider and 10 times higher than its picture from
// the view's corner: a wash over the whole view that fades in 20 steps,
// nearly even so that it reads well however it is scaled.
constexpr int kGlowFrames = 20;
void paintGlow(Canvas& c, int f) {
    float t = static_cast<float>(f) / (kGlowFrames - 1);
    float a = 0.5f * (1 - t) * (1 - t);
    c.fill(rect(0, 0, 52, 58), Paint::radial({26, 29}, 40, withAlpha(kWhite, a), withAlpha(kWhite, a * 0.55f)));
}

// The spawn spark: rays and a ring, 14 frames.
constexpr int kSparkFrames = 14;
void paintSpark(Canvas& c, int f) {
    float t = static_cast<float>(f) / (kSparkFrames - 1), k = 1 - t;
    float r = 12 + easeOut(t) * 48;
    c.glow(outline(circle(64, 64, r), 3), 8, withAlpha(kWhite, 0.4f * k));
    c.fill(outline(circle(64, 64, r), 3 * k + 1), withAlpha(kWhite, k));
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4 + kPi / 8;
        float r0 = r * 0.5f, r1 = r * (i % 2 ? 0.9f : 1.15f);
        c.fill(capsule({64 + r0 * std::cos(a), 64 + r0 * std::sin(a)}, {64 + r1 * std::cos(a), 64 + r1 * std::sin(a)},
                       2.2f * k + 0.5f),
               withAlpha(kWhite, k));
    }
    if (t < 0.3f) c.fill(circle(64, 64, 14 * (1 - t / 0.3f)), kWhite);
}

// The orb ring, grown by its object from scale 0.1 to 1.
void paintRing(Canvas& c, int f) {
    float w = 5 + (f % 2);
    c.glow(outline(circle(64, 64, 56), w), 7, withAlpha(kWhite, 0.45f));
    c.fill(outline(circle(64, 64, 56), w), kWhite);
}

// The orb spark: a thin four-pointed twinkle, wider than the orb's core so
// that it shows beyond it though it takes the orb's own colour.
void paintOrbSpark(Canvas& c, int) {
    ShapeP s = star(32, 32, 30, 4, 4);
    c.glow(s, 5, withAlpha(kWhite, 0.5f));
    c.fill(s, kWhite);
    c.fill(circle(32, 32, 4), kWhite);
}

// Trail and view squares: a faint, soft-edged outline, light in the
// background. They are drawn in front of blocks and spikes in the player's
// own colours, so nothing of them may read as a piece or a block.
void paintSquare(Canvas& c, int) {
    ShapeP q = roundRect(16, 16, 11, 11, 3.5f);
    c.glow(outline(q, 2), 4, withAlpha(kWhite, 0.16f));
    c.fill(q, withAlpha(kWhite, 0.07f));
    c.fill(outline(q, 1.5f), withAlpha(kWhite, 0.3f));
}

// A one-shot sparkle burst in the level's own colours, 24 frames.
constexpr int kOneShotFrames = 24;
void paintOneShot(Canvas& c, int f) {
    float t = static_cast<float>(f) / (kOneShotFrames - 1), k = 1 - t;
    const Rgba cols[] = {kCyan, kMagenta, kYellow, kLime};
    for (int i = 0; i < 12; ++i) {
        float a = i * kPi / 6 + t * 1.5f, r = easeOut(t) * 54;
        float x = 64 + r * std::cos(a), y = 64 + r * std::sin(a);
        ShapeP s = star(x, y, 7 * k + 2, 2, 4, t * 180);
        c.glow(s, 5, withAlpha(cols[i % 4], 0.5f * k));
        c.fill(s, withAlpha(mix(cols[i % 4], kWhite, 0.4f), k));
    }
    c.fill(circle(64, 64, 10 * k), withAlpha(kWhite, k));
}

// The boost flame behind a flying player, white for the effect palette tint.
// Its origin sits on the player and the flame streams out to the left, so the
// angle the flame takes (0 flying right, 45 rising) points it backward.
constexpr int kFlameFrames = 8;
void paintFlame(Canvas& c, int f) {
    const float ph = f * 2 * kPi / kFlameFrames;
    for (int k = 0; k < 5; ++k) {
        float u = k / 4.f;
        float x = 96 - u * 80 - 6 * std::sin(ph + k);
        float r = 11 * (1 - u * 0.6f) + 2 * std::sin(ph * 2 + k);
        c.glow(circle(x, 32 + 3 * std::sin(ph + k * 1.7f) * u, r), 6, withAlpha(kWhite, 0.25f * (1 - u)));
        c.fill(circle(x, 32 + 3 * std::sin(ph + k * 1.7f) * u, r), grey(1, 0.75f * (1 - u * 0.8f)));
    }
    c.fill(polygon({{104, 32}, {62, 22}, {20 + 6 * std::sin(ph), 32}, {62, 42}}), kWhite);
}

// The teleport column: a thin beam that its object stretches 5000 times
// (10000 px, reaching 5000 px above and below where the player went in). Its
// picture and mask are a cell wide so that an exit in the entrance's grid
// column is met wherever in its cell the player touched; faint, as it only
// marks the way.
void paintColumn(Canvas& c, int) {
    c.fill(rect(16, 0, 32, 2), Paint::linear({16, 0}, withAlpha(kWhite, 0), {32, 0}, withAlpha(kWhite, 0.2f)));
    c.fill(rect(32, 0, 48, 2), Paint::linear({32, 0}, withAlpha(kWhite, 0.2f), {48, 0}, withAlpha(kWhite, 0)));
    c.fill(rect(30, 0, 34, 2), withAlpha(kWhite, 0.6f));
}

}  // namespace

void addEffects(Registry& r) {
    r.add({"S_FLAMITA_XD", kFlameFrames, 128, 64, 100, 32, std::nullopt, paintFlame});
    r.add({"S_TELEPORT_SYSTEM", 1, 64, 2, 32, 1, MaskBox{0, 0, 64, 2}, paintColumn});
    r.add({"S_RESPLANDOR_XD", kGlowFrames, 52, 58, 0, 0, std::nullopt, paintGlow});
    r.add({"S_RAYITO_XD", kSparkFrames, 128, 128, 64, 64, std::nullopt, paintSpark});
    r.add({"S_ONDA", 4, 128, 128, 64, 64, MaskBox{8, 8, 120, 120}, paintRing});
    r.add({"S_PARTICULA_ACTS", 1, 64, 64, 32, 32, MaskBox{24, 24, 40, 40}, paintOrbSpark});
    r.add({"S_CUADRADO_BLANCO", 1, 32, 32, 16, 16, std::nullopt, paintSquare});
    r.add({"S_OBJECT527", kOneShotFrames, 128, 128, 64, 64, std::nullopt, paintOneShot});
}

}  // namespace art
