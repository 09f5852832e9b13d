// The ten animated level backgrounds `S_FONDO_ANIMADO_481` ... `_490`.
//
// Each is drawn at scale 2.1 from the view's corner + 1, pinned before the
// view moves on by up to 20 px in the step: 500 by 280 (1050 by 588) still
// covers the 1024 by 575 view. They play one frame per step and loop, so every
// motion repeats exactly after the 16 frames: things move by one period of
// their pattern, or turn by one period of their symmetry. Flat colours keep
// the files small.
#include <cmath>
#include <cstdio>
#include <functional>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

constexpr int kFrames = 16;
constexpr int kW = 500, kH = 280;
constexpr float kPi = 3.14159265f;
constexpr float kCx = kW / 2.f, kCy = kH / 2.f;

using Scene = std::function<void(Canvas&, float phase)>;  // phase 0..1, loops

void base(Canvas& c, Rgba top, Rgba bottom) { c.fill(rect(0, 0, kW, kH), Paint::linear({0, 0}, top, {0, kH}, bottom)); }

// 481: a grid floor running toward the viewer under a dark horizon
void gridFloor(Canvas& c, float ph) {
    base(c, hex(0x12062E), hex(0x2A0A3E));
    const float hy = 120;
    c.fill(circle(kCx, hy, 60), Paint::linear({0, 60}, withAlpha(kMagenta, 0.5f), {0, hy}, withAlpha(kOrange, 0.3f)));
    c.fill(rect(0, hy, kW, kH), hex(0x0C0420));
    for (int i = 0; i < 8; ++i) {
        float z = (i + ph) / 8.f;  // 0 at the horizon, 1 at the bottom
        float y = hy + (kH - hy) * z * z;
        c.fill(rect(0, y, kW, y + 1 + z * 2), withAlpha(kMagenta, 0.25f + 0.5f * z));
    }
    for (int i = -10; i <= 10; ++i)
        c.fill(capsule({kCx + i * 14.f, hy}, {kCx + i * 90.f, kH + 4.f}, 0.8f), withAlpha(kMagenta, 0.45f));
}

// 482: wide diagonal bands sliding
void bands(Canvas& c, float ph) {
    base(c, hex(0x04142A), hex(0x061B33));
    const float period = 70;
    for (int i = -8; i < 12; ++i) {
        float x = i * period + ph * period;
        c.fill(polygon({{x, 0}, {x + 30, 0}, {x + 30 - 140, kH}, {x - 140, kH}}), withAlpha(kCyan, 0.08f));
        c.fill(polygon({{x + 34, 0}, {x + 38, 0}, {x + 38 - 140, kH}, {x + 34 - 140, kH}}), withAlpha(kCyan, 0.2f));
    }
}

// 483: squares growing out of the middle
void squares(Canvas& c, float ph) {
    base(c, hex(0x081026), hex(0x081026));
    for (int i = 0; i < 9; ++i) {
        float s = (i + ph) * 34;
        float a = std::min(1.f, s / 60) * 0.5f;
        c.fill(outline(roundRect(kCx, kCy, s, s * 0.8f, 4, 0), 3), withAlpha(i % 2 ? kBlue : kViolet, a));
    }
}

// 484: stars twinkling over a nebula
void stars(Canvas& c, float ph) {
    base(c, hex(0x03030F), hex(0x0E0626));
    c.fill(ellipse(330, 90, 150, 60), withAlpha(kViolet, 0.12f));
    c.fill(ellipse(150, 190, 130, 50), withAlpha(kBlue, 0.1f));
    Rng rng(484);
    for (int i = 0; i < 90; ++i) {
        float x = rng.uniform(0, kW), y = rng.uniform(0, kH), p = rng.uniform(0, 1);
        float tw = 0.5f + 0.5f * std::sin(2 * kPi * (ph + p));
        float r = rng.uniform(0.6f, 1.8f);
        c.fill(circle(x, y, r), withAlpha(kWhite, 0.25f + 0.75f * tw));
    }
}

// 485: a hexagon field with a wave of light crossing it
void hexField(Canvas& c, float ph) {
    base(c, hex(0x031A1A), hex(0x05101C));
    const float r = 20, dx = r * 1.732f, dy = r * 1.5f;
    for (int row = -1; row < 11; ++row)
        for (int col = -1; col < 16; ++col) {
            float x = col * dx + (row % 2 ? dx / 2 : 0), y = row * dy;
            float wave = 0.5f + 0.5f * std::cos(2 * kPi * (x / kW - ph));
            c.fill(outline(regular(x, y, r - 2, 6, 30), 1.5f), withAlpha(kLime, 0.12f + 0.3f * wave * wave));
        }
}

// 486: rays turning about the centre
void rays(Canvas& c, float ph) {
    base(c, hex(0x1A0612), hex(0x1A0612));
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        float a0 = (i + ph * 2) * 2 * kPi / n, a1 = a0 + kPi / n;
        if (i % 2) continue;
        c.fill(polygon({{kCx, kCy},
                        {kCx + 600 * std::cos(a0), kCy + 600 * std::sin(a0)},
                        {kCx + 600 * std::cos(a1), kCy + 600 * std::sin(a1)}}),
               withAlpha(kMagenta, 0.12f));
    }
    c.fill(circle(kCx, kCy, 40), withAlpha(kMagenta, 0.15f));
}

// 487: soft orbs bobbing
void orbs(Canvas& c, float ph) {
    base(c, hex(0x0A0A24), hex(0x160A2E));
    Rng rng(487);
    const Rgba cols[] = {kCyan, kMagenta, kViolet, kBlue};
    for (int i = 0; i < 14; ++i) {
        float x = rng.uniform(0, kW), y = rng.uniform(20, kH - 20), r = rng.uniform(14, 40);
        float p = rng.uniform(0, 1);
        y += 10 * std::sin(2 * kPi * (ph + p));
        c.fill(circle(x, y, r), withAlpha(cols[i % 4], 0.12f));
        c.fill(outline(circle(x, y, r), 1.5f), withAlpha(cols[i % 4], 0.3f));
    }
}

// 488: scan lines falling over a circuit of rectangles
void circuit(Canvas& c, float ph) {
    base(c, hex(0x02140C), hex(0x031A10));
    Rng rng(488);
    for (int i = 0; i < 30; ++i) {
        float x = std::floor(rng.uniform(0, kW / 20.f)) * 20, y = std::floor(rng.uniform(0, kH / 20.f)) * 20;
        float w = 20 * (1 + rng.below(4)), h = 20 * (1 + rng.below(2));
        c.fill(outline(rect(x, y, x + w, y + h), 1.2f), withAlpha(kLime, 0.18f));
    }
    const float period = 46;
    for (int i = -1; i < 7; ++i) {
        float y = (i + ph) * period;
        c.fill(rect(0, y, kW, y + 3), withAlpha(kLime, 0.18f));
    }
}

// 489: rings of a tunnel rushing outward
void tunnel(Canvas& c, float ph) {
    base(c, hex(0x1C0A02), hex(0x1C0A02));
    for (int i = 0; i < 10; ++i) {
        float u = (i + ph) / 10.f;
        float r = 8 + u * u * 300;
        c.fill(outline(circle(kCx, kCy, r), 2 + u * 8), withAlpha(i % 2 ? kOrange : kYellow, 0.08f + 0.22f * u));
    }
}

// 490: aurora curtains waving
void aurora(Canvas& c, float ph) {
    base(c, hex(0x020A1C), hex(0x061A24));
    for (int band = 0; band < 3; ++band) {
        std::vector<Vec> pts;
        const int n = 25;
        for (int i = 0; i <= n; ++i) {
            float x = kW * i / static_cast<float>(n);
            float y = 70 + band * 45 + 22 * std::sin(2 * kPi * (x / kW * (band + 1) + ph));
            pts.push_back({x, y});
        }
        for (int i = n; i >= 0; --i) pts.push_back({pts[i].x, pts[i].y + 30});
        Rgba col = band == 1 ? kCyan : kLime;
        c.fill(polygon(pts), withAlpha(col, 0.13f));
    }
}

}  // namespace

void addBackdrops(Registry& r) {
    const Scene scenes[10] = {gridFloor, bands, squares, stars, hexField, rays, orbs, circuit, tunnel, aurora};
    for (int i = 0; i < 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "S_FONDO_ANIMADO_%d", 481 + i);
        Scene s = scenes[i];
        r.add({name, kFrames, kW, kH, 0, 0, std::nullopt, [s](Canvas& c, int f) {
                   s(c, static_cast<float>(f) / kFrames);
                   // a veil of night keeps the backdrop behind the pieces and the player
                   c.fill(rect(0, 0, kW, kH), withAlpha(kNight, 0.35f));
               }});
    }
}

}  // namespace art
