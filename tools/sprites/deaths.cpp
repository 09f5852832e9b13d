// The sixteen death effects `S_MUERTE_01` ... `S_MUERTE_16`.
//
// The death object plays them at 0.3 frames per step and restarts the room
// 59 steps later, so each has 16 frames (53 steps) and ends before the
// restart. Each is drawn in its own colours (the death object is not
// tinted) around the centre of a 256 px frame, where the cube died.
#include <cmath>
#include <cstdio>
#include <functional>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

// Draws sixteen short particle and ring animations and registers each as a sprite of its own. A
// registered painter turns the frame number into a time t from 0 to 1, seeds a fresh random
// generator and calls one effect, which paints the whole picture for that moment. No state passes
// from frame to frame: particles move because the same random values meet a different t. An effect
// must therefore draw its random numbers in the same order and number in every frame.
constexpr int kFrames = 16;
constexpr int kSize = 256;
// The centre as a float; it has to stay half of kSize, which addDeaths uses for the frame.
constexpr float kC = 128;
constexpr float kPi = 3.14159265f;

// Fast at first, then slowing: half the time covers 0.75 of the way.
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }
// Holds 1 until from, then falls in a straight line to 0 at t = 1; fade(0.7, 0.4) is 0.5. from
// must be below 1.
float fade(float t, float from) { return t < from ? 1 : std::max(0.f, 1 - (t - from) / (1 - from)); }
// y grows downward, so growing angles turn clockwise on screen.
Vec polar(float r, float a) { return {kC + r * std::cos(a), kC + r * std::sin(a)}; }

// The flash every effect starts with: the cube's last picture bursting.
void flash(Canvas& c, float t, Rgba col) {
    // With t in steps of 1/15, the flash shows in frames 0 to 3.
    if (t > 0.25f) return;
    float k = 1 - t / 0.25f;
    // The halo widens while the white disc shrinks from radius 34 to 4, and both fade with k.
    c.glow(circle(kC, kC, 20 + 40 * t), 40, withAlpha(col, 0.6f * k));
    c.fill(circle(kC, kC, 30 * k + 4), withAlpha(kWhite, k));
}

void ring(Canvas& c, float r, float w, Rgba col, float a) {
    // Lets callers pass zero alpha or radius for a ring that has not started or is over.
    if (a <= 0 || r <= 0) return;
    c.glow(outline(circle(kC, kC, r), w), 10, withAlpha(col, 0.5f * a));
    c.fill(outline(circle(kC, kC, r), w), withAlpha(mix(col, kWhite, 0.3f), a));
}

using Effect = std::function<void(Canvas&, float t, Rng&)>;

// 1: a ring and flying shards
void burst(Canvas& c, float t, Rng& rng) {
    flash(c, t, kCyan);
    ring(c, easeOut(t) * 110, 6 * (1 - t) + 1, kCyan, fade(t, 0.4f));
    for (int i = 0; i < 14; ++i) {
        float a = rng.uniform(0, 2 * kPi), sp = rng.uniform(60, 120);
        Vec p = polar(easeOut(t) * sp, a);
        // The shard is built lying flat and then turned to point along its flight. The angle is
        // negated because polar turns clockwise and transformed counter-clockwise.
        c.fill(transformed(roundRect(p.x, p.y, 9, 3, 1.5f), p.x, p.y, -a * 180 / kPi),
               withAlpha(kWhite, fade(t, 0.5f)));
    }
}

// 2: the cube shatters into spinning squares
void shatter(Canvas& c, float t, Rng& rng) {
    flash(c, t, kMagenta);
    for (int i = 0; i < 16; ++i) {
        float a = rng.uniform(0, 2 * kPi), sp = rng.uniform(40, 115), s = rng.uniform(5, 12),
              spin = rng.uniform(-400, 400);
        Vec p = polar(easeOut(t) * sp, a);
        // Gravity: the pieces sink by 10 pixels at half time and by 40 at the end.
        p.y += 40 * t * t;
        ShapeP q = roundRect(p.x, p.y, s, s, 2, spin * t);
        c.fill(q, withAlpha(i % 2 ? kMagenta : mix(kMagenta, kWhite, 0.5f), fade(t, 0.45f)));
        c.fill(outline(q, 2), withAlpha(kWhite, fade(t, 0.45f)));
    }
}

// 3: two shock waves
void shock(Canvas& c, float t, Rng&) {
    flash(c, t, kYellow);
    ring(c, easeOut(t) * 118, 8 * (1 - t) + 1, kYellow, fade(t, 0.3f));
    // Restarts the clock for the second wave, which waits until t = 0.2 and still ends at 1; t =
    // 0.6 gives 0.5.
    float t2 = std::max(0.f, t - 0.2f) / 0.8f;
    ring(c, easeOut(t2) * 90, 4 * (1 - t2) + 1, kOrange, t2 > 0 ? fade(t2, 0.3f) : 0);
}

// 4: dust drifting away
void dust(Canvas& c, float t, Rng& rng) {
    flash(c, t, kLime);
    for (int i = 0; i < 60; ++i) {
        float a = rng.uniform(0, 2 * kPi), sp = rng.uniform(20, 110), r = rng.uniform(1.5f, 4);
        Vec p = polar(easeOut(t) * sp, a);
        c.fill(circle(p.x, p.y, r * (1 - 0.5f * t)), withAlpha(i % 3 ? kLime : kWhite, fade(t, 0.35f)));
    }
}

// 5: a star that grows and turns
void starBurst(Canvas& c, float t, Rng&) {
    flash(c, t, kOrange);
    // The outer radius grows from 10 to 110 while the star makes a quarter turn.
    float s = easeOut(t) * 100 + 10;
    ShapeP st = star(kC, kC, s, s * 0.38f, 5, -90 + t * 90);
    c.glow(outline(st, 4), 12, withAlpha(kOrange, 0.5f * fade(t, 0.4f)));
    c.fill(outline(st, 4 * (1 - t) + 1.5f), withAlpha(kYellow, fade(t, 0.4f)));
}

// 6: lightning from the centre
void lightning(Canvas& c, float t, Rng& rng) {
    flash(c, t, kViolet);
    // The sine makes the bolts flicker between 0.6 and full brightness on top of the fade.
    float a = fade(t, 0.2f) * (0.6f + 0.4f * std::fabs(std::sin(t * 40)));
    for (int i = 0; i < 7; ++i) {
        float ang = rng.uniform(0, 2 * kPi);
        Vec p{kC, kC};
        for (int k = 0; k < 6; ++k) {
            // The bend adds up from joint to joint, so a bolt wanders. The angles repeat in every
            // frame and only the step length grows, which stretches the bolt without changing its
            // course.
            ang += rng.uniform(-0.6f, 0.6f);
            // Six steps of 7 to 17 pixels reach at most 102 from the centre, inside the frame.
            float step = 7 + 10 * easeOut(t);
            Vec q{p.x + step * std::cos(ang), p.y + step * std::sin(ang)};
            c.glow(capsule(p, q, 2), 8, withAlpha(kViolet, 0.6f * a));
            c.fill(capsule(p, q, 1.6f), withAlpha(kWhite, a));
            p = q;
        }
    }
}

// 7: pulled into a point, then a last pop
void implode(Canvas& c, float t, Rng& rng) {
    // k runs from 1 to 0 over the first 0.6 of the time and drives the collapse; the pop takes
    // over from there.
    float k = t < 0.6f ? 1 - t / 0.6f : 0;
    ring(c, 100 * k * k + 4, 5, kBlue, k > 0 ? 1 : 0);
    for (int i = 0; i < 20; ++i) {
        // The angle advances as the radius shrinks, so the dots spiral inward.
        float a = rng.uniform(0, 2 * kPi) + t * 2, r = rng.uniform(40, 110) * k;
        Vec p = polar(r, a);
        if (k > 0) c.fill(circle(p.x, p.y, 3), withAlpha(mix(kBlue, kWhite, 0.5f), 1));
    }
    if (t >= 0.6f) {
        // A second clock from 0 to 1 for the pop.
        float u = (t - 0.6f) / 0.4f;
        c.glow(circle(kC, kC, 6 + 30 * u), 30, withAlpha(kBlue, 0.7f * (1 - u)));
        ring(c, 10 + 60 * easeOut(u), 3, kWhite, 1 - u);
    }
}

// 8: spiral arms unwinding
void spiral(Canvas& c, float t, Rng&) {
    flash(c, t, kMagenta);
    for (int arm = 0; arm < 4; ++arm)
        for (int k = 0; k < 12; ++k) {
            // u is the place along the arm: dots farther out are smaller and turned further, by up
            // to nearly 3 radians, which curves the arm.
            float u = k / 12.f;
            float r = easeOut(t) * 100 * u + 8;
            float a = arm * kPi / 2 + u * 3 + t * 3;
            Vec p = polar(r, a);
            c.fill(circle(p.x, p.y, 5 * (1 - u) + 1.5f), withAlpha(arm % 2 ? kMagenta : kCyan, fade(t, 0.4f)));
        }
}

// 9: hexagon cells breaking away
void hexes(Canvas& c, float t, Rng& rng) {
    flash(c, t, kCyan);
    for (int i = 0; i < 12; ++i) {
        // Cells sit 30 degrees apart, and a jitter of 0.2 radians is less than half that gap, so
        // they keep their order around the circle.
        float a = i * kPi / 6 + rng.uniform(-0.2f, 0.2f), sp = rng.uniform(60, 105);
        Vec p = polar(easeOut(t) * sp, a);
        ShapeP h = regular(p.x, p.y, 12 * (1 - 0.4f * t), 6, t * 200 + i * 30);
        c.fill(outline(h, 3), withAlpha(kCyan, fade(t, 0.4f)));
        c.fill(h, withAlpha(kCyan, 0.25f * fade(t, 0.4f)));
    }
}

// 10: a puff of fire rising
void flame(Canvas& c, float t, Rng& rng) {
    flash(c, t, kOrange);
    for (int i = 0; i < 22; ++i) {
        // The puff widens from 16 to 56 pixels on each side as it rises; subtracting from y moves
        // it up.
        float x = kC + rng.uniform(-40, 40) * (0.4f + t), rise = rng.uniform(30, 100);
        float y = kC - rise * easeOut(t) + rng.uniform(-10, 10);
        float r = rng.uniform(8, 20) * (1 - 0.6f * t);
        // Capped because mix does not clamp. From about t = 0.67 on, every puff is fully red.
        Rgba col = mix(kYellow, kRed, std::min(1.f, t * 1.5f + rng.uniform(0, 0.3f)));
        c.glow(circle(x, y, r), 8, withAlpha(col, 0.35f * fade(t, 0.3f)));
        c.fill(circle(x, y, r), withAlpha(col, 0.8f * fade(t, 0.3f)));
    }
}

// 11: a glitch of torn slices
void glitch(Canvas& c, float t, Rng& rng) {
    float a = fade(t, 0.4f);
    for (int i = 0; i < 12; ++i) {
        // Twelve slices 8 pixels apart and 6 high leave thin gaps. The sideways shift starts at 0,
        // so the stack is whole before it tears.
        float y = kC - 48 + i * 8 + rng.uniform(-2, 2), off = rng.uniform(-60, 60) * easeOut(t);
        float w = rng.uniform(20, 50) * (1 + t);
        c.fill(rect(kC - w + off - 4, y, kC + w + off - 4, y + 6), withAlpha(hex(0xFF0044), 0.7f * a));
        c.fill(rect(kC - w + off + 4, y, kC + w + off + 4, y + 6), withAlpha(hex(0x00E5FF), 0.7f * a));
        // Drawn last so that the red and cyan copies show only as fringes around the white.
        c.fill(rect(kC - w + off, y + 1, kC + w + off, y + 5), withAlpha(kWhite, a));
    }
}

// 12: triangle shards
void shards(Canvas& c, float t, Rng& rng) {
    flash(c, t, kRed);
    for (int i = 0; i < 14; ++i) {
        float a = rng.uniform(0, 2 * kPi), sp = rng.uniform(50, 120), s = rng.uniform(8, 16);
        Vec p = polar(easeOut(t) * sp, a);
        // Each triangle spins about its own centre by up to one full turn.
        ShapeP tri = transformed(regular(p.x, p.y, s, 3), p.x, p.y, t * rng.uniform(-360, 360));
        c.fill(tri, withAlpha(i % 2 ? kRed : kOrange, fade(t, 0.45f)));
        c.fill(outline(tri, 1.5f), withAlpha(kWhite, fade(t, 0.45f)));
    }
}

// 13: confetti
void confetti(Canvas& c, float t, Rng& rng) {
    flash(c, t, kYellow);
    const Rgba cols[] = {kCyan, kMagenta, kLime, kYellow, kOrange, kViolet};
    for (int i = 0; i < 36; ++i) {
        // Angles from -pi to 0 are the upper half on screen, so the pieces fly up before the
        // quadratic drop below pulls them down.
        float a = rng.uniform(-kPi, 0), sp = rng.uniform(50, 110);
        Vec p = polar(easeOut(t) * sp, a);
        p.y += 90 * t * t;
        c.fill(roundRect(p.x, p.y, 5, 2.5f, 1, rng.uniform(0, 180) + t * 500), withAlpha(cols[i % 6], fade(t, 0.5f)));
    }
}

// 14: diamond ripples
void ripple(Canvas& c, float t, Rng&) {
    flash(c, t, kWhite);
    for (int k = 0; k < 3; ++k) {
        // Each ripple starts 0.12 after the one before, just under two frames; its alpha stays 0
        // until then.
        float u = std::max(0.f, t - k * 0.12f);
        float s = easeOut(u) * 105 + 6;
        float a = u > 0 ? fade(u, 0.3f) : 0;
        // A square turned by 45 degrees. Half its diagonal is 0.7 * 1.41 times s, so the tips
        // reach about s pixels from the centre.
        ShapeP d = roundRect(kC, kC, s * 0.7f, s * 0.7f, 2, 45);
        c.glow(outline(d, 3), 8, withAlpha(kCyan, 0.5f * a));
        c.fill(outline(d, 3), withAlpha(mix(kCyan, kWhite, 0.6f), a));
    }
}

// 15: a dark hole opens and closes
void hole(Canvas& c, float t, Rng& rng) {
    // Half a sine wave: the hole is widest, at 70, near t = 0.42 and shut from t = 0.83 on, when
    // the tests on s leave the frame empty.
    float s = std::sin(std::min(1.f, t * 1.2f) * kPi) * 70;
    if (s > 1) {
        c.glow(circle(kC, kC, s), 24, withAlpha(kViolet, 0.7f));
        c.fill(circle(kC, kC, s), kInk);
        c.fill(outline(circle(kC, kC, s), 3), mix(kViolet, kWhite, 0.4f));
    }
    for (int i = 0; i < 16; ++i) {
        // The dots circle just outside the rim, and their scatter narrows as time runs out.
        float a = rng.uniform(0, 2 * kPi) + t * 4, r = s + 10 + rng.uniform(0, 30) * (1 - t);
        Vec p = polar(r, a);
        if (s > 1) c.fill(circle(p.x, p.y, 2.5f), withAlpha(kMagenta, 0.9f));
    }
}

// 16: a big white flash with coloured rings
void nova(Canvas& c, float t, Rng&) {
    float k = fade(t, 0.1f);
    c.glow(circle(kC, kC, 20 + 60 * easeOut(t)), 50, withAlpha(kWhite, 0.8f * k));
    // The radius is multiplied by k as well, so the disc grows briefly and then shrinks away while
    // its halo keeps spreading.
    c.fill(circle(kC, kC, (20 + 60 * easeOut(t)) * k), withAlpha(kWhite, k));
    // The three rings share one easing and differ only in reach, so they keep their order and
    // never cross.
    ring(c, easeOut(t) * 120, 4, kYellow, fade(t, 0.5f));
    ring(c, easeOut(t) * 95, 3, kMagenta, fade(t, 0.5f));
    ring(c, easeOut(t) * 70, 2, kCyan, fade(t, 0.5f));
}

}  // namespace

void addDeaths(Registry& r) {
    // The position in this list decides the number in the sprite's name and the random seed, so
    // reordering changes both.
    const Effect effects[16] = {burst, shatter, shock,  dust,   starBurst, lightning, implode, spiral,
                                hexes, flame,   glitch, shards, confetti,  ripple,    hole,    nova};
    for (int i = 0; i < 16; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "S_MUERTE_%02d", i + 1);
        Effect e = effects[i];
        // e and i are captured by value because both end with the loop pass. Dividing by kFrames -
        // 1 makes frame 0 give t = 0 and frame 15 give exactly 1, where fade reaches 0.
        r.add({name, kFrames, kSize, kSize, kSize / 2, kSize / 2, std::nullopt, [e, i](Canvas& c, int f) {
                   Rng rng(100 + i);  // the same particles in every frame
                   e(c, static_cast<float>(f) / (kFrames - 1), rng);
               }});
    }
}

}  // namespace art
