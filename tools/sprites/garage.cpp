// The garage's pictures: the grid sheets the slots show, the tabs, the page
// and colour-page arrows, the swatch, the selection frame, the slots' hit
// area, the empty picture and the panels behind the controls.
//
// The garage room is 1920 by 1080 and shown whole in the 1024 by 575 window,
// so everything here is drawn at about twice the size it is seen at.
//
// A grid sheet's frame is painted from the very layer sprites the preview and
// play draw (their paint functions, found in the registry by name), stacked
// and tinted with a fixed pair of colours, so a slot always pictures the icon
// it equips.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

// The slot cell: the slot position table steps by 101 or 102 px.
constexpr int kCell = 96;
constexpr int kGridFrames = 36;
const Rgba kSlotColour1 = kYellow, kSlotColour2 = kCyan;

using Paint1 = std::function<void(Canvas&, int)>;

// One layer of a stacked icon: a source sprite's painter, its frame, its tint.
struct Layer {
    Paint1 paint;
    int frame;
    Rgba tint;
};
struct Source {
    int w, h, ox, oy;
};

const SpriteDef& findDef(const Registry& r, const std::string& name) {
    for (const SpriteDef& d : r.all())
        if (d.name == name) return d;
    throw std::runtime_error("garage art: no sprite " + name);
}

// Composites `src` (premultiplied) onto `dst`, multiplied by `tint`, scaled
// by k about the source's origin, which lands on (cx, cy). Each target pixel
// averages a 4 x 4 grid of bilinear samples, enough for the shrinking here.
void drawScaled(Canvas& dst, const Canvas& src, const Source& s, float k, float cx, float cy, Rgba tint) {
    auto sample = [&](float u, float v, float out[4]) {
        u -= 0.5f, v -= 0.5f;
        const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
        const float fx = u - x0, fy = v - y0;
        for (int ch = 0; ch < 4; ++ch) out[ch] = 0;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const int x = x0 + i, y = y0 + j;
                if (x < 0 || y < 0 || x >= src.width() || y >= src.height()) continue;
                const float wgt = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
                const float* p = src.at(x, y);
                for (int ch = 0; ch < 4; ++ch) out[ch] += p[ch] * wgt;
            }
    };
    const int x0 = std::max(0, static_cast<int>(cx - s.ox * k) - 1),
              x1 = std::min(dst.width(), static_cast<int>(cx + (s.w - s.ox) * k) + 2);
    const int y0 = std::max(0, static_cast<int>(cy - s.oy * k) - 1),
              y1 = std::min(dst.height(), static_cast<int>(cy + (s.h - s.oy) * k) + 2);
    constexpr int kSub = 4;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int sj = 0; sj < kSub; ++sj)
                for (int si = 0; si < kSub; ++si) {
                    const float px = x + (si + 0.5f) / kSub, py = y + (sj + 0.5f) / kSub;
                    float p[4];
                    sample((px - cx) / k + s.ox, (py - cy) / k + s.oy, p);
                    for (int ch = 0; ch < 4; ++ch) acc[ch] += p[ch];
                }
            const float n = kSub * kSub, a = acc[3] / n;
            if (a <= 0) continue;
            // premultiplied over: the tint scales the colour, not the coverage
            float* d = dst.at(x, y);
            const float rgb[3] = {acc[0] / n * tint.r, acc[1] / n * tint.g, acc[2] / n * tint.b};
            for (int ch = 0; ch < 3; ++ch) d[ch] = rgb[ch] + d[ch] * (1 - a);
            d[3] = a + d[3] * (1 - a);
        }
}

// The stacked layers of one icon, k times their size, centred on (cx, cy).
void drawIcon(Canvas& c, const std::vector<Layer>& layers, const Source& s, float k, float cx, float cy) {
    for (const Layer& l : layers) {
        Canvas pic(s.w, s.h);
        l.paint(pic, l.frame);
        drawScaled(c, pic, s, k, cx, cy, l.tint);
    }
}

// The back of every grid picture: a dark tile with a soft rim.
void slotTile(Canvas& c) {
    ShapeP tile = roundRect(kCell / 2.f, kCell / 2.f, 44, 44, 12);
    c.fill(tile, Paint::linear({0, 4}, mix(kDeep, kCyan, 0.12f), {0, 92}, kNight));
    c.fill(outline(offset(tile, -1.5f), 3), withAlpha(mix(kCyan, kWhite, 0.3f), 0.55f));
}

// A grid sheet of `count` frames; frame f pictures what `pick(f)` stacks.
void gridSheet(Registry& r, const std::string& name, int count, Source src, float k,
               std::function<std::vector<Layer>(int)> pick) {
    r.add({name, count, kCell, kCell, kCell / 2, kCell / 2, std::nullopt, [=](Canvas& c, int f) {
               slotTile(c);
               drawIcon(c, pick(f), src, k, kCell / 2.f, kCell / 2.f);
           }});
}

// The three (or two) layers of a sheet-per-layer family, at frame n.
std::function<std::vector<Layer>(int)> sheets(const Registry& r, std::vector<std::string> names,
                                              std::function<int(int)> iconOf) {
    std::vector<Paint1> paints;
    for (const auto& n : names) paints.push_back(findDef(r, n).paint);
    return [paints, iconOf](int f) {
        const Rgba tints[3] = {kSlotColour1, kSlotColour2, kWhite};
        std::vector<Layer> out;
        for (size_t i = 0; i < paints.size(); ++i) out.push_back({paints[i], iconOf(f), tints[i]});
        return out;
    };
}

// The layers of a sprite-per-icon family: icon n's sprites at frame 0.
std::function<std::vector<Layer>(int)> sprites(const Registry& r, std::vector<std::function<std::string(int)>> nameOf,
                                               int first, int count) {
    std::vector<std::vector<Paint1>> byIcon;
    for (int n = first; n < first + count; ++n) {
        std::vector<Paint1> layers;
        for (auto& nm : nameOf) layers.push_back(findDef(r, nm(n)).paint);
        byIcon.push_back(layers);
    }
    return [byIcon](int f) {
        const Rgba tints[3] = {kSlotColour1, kSlotColour2, kWhite};
        std::vector<Layer> out;
        for (size_t i = 0; i < byIcon[f].size(); ++i) out.push_back({byIcon[f][i], 0, tints[i]});
        return out;
    };
}

constexpr Source kIconSource{128, 128, 64, 64};
// The ship and the UFO leave room above them for their cube rider; without
// it their picture is lifted to the middle of the cell.
constexpr Source kRiderSource{128, 128, 64, 80};
constexpr float kIconScale = 0.56f;  // 72 px of the 96 px cell

void addGridSheets(Registry& r) {
    const std::vector<std::string> cube = {"S_ICONOS_CUBO", "S_ICONOS_CUBO_2", "S_ICONOS_CUBO_3"};
    // cube pages: icons 1-36, 37-72, 73-108, 109-142
    const int cubeCounts[4] = {36, 36, 36, 34};
    for (int p = 0; p < 4; ++p)
        gridSheet(r, "S_CUBOS_" + std::to_string(p + 1), cubeCounts[p], kIconSource, kIconScale,
                  sheets(r, cube, [p](int f) { return 36 * p + f + 1; }));
    const std::vector<std::string> ship = {"S_NAVE_NORMAL_02", "S_NAVE_SECUNDARIA", "S_NAVE_TERCERA"};
    gridSheet(r, "S_NAVES_1", 36, kRiderSource, kIconScale, sheets(r, ship, [](int f) { return f; }));
    gridSheet(r, "S_NAVES_2", 14, kRiderSource, kIconScale, sheets(r, ship, [](int f) { return 36 + f; }));
    const std::vector<std::string> ball = {"S_BALL_NORMAL", "S_BALL_SECUNDARIO", "S_BALL_TERCERA"};
    gridSheet(r, "S_BALL_1", 36, kIconSource, kIconScale, sheets(r, ball, [](int f) { return f; }));
    gridSheet(r, "S_BALL_2", 7, kIconSource, kIconScale, sheets(r, ball, [](int f) { return 36 + f; }));
    // slot 29 shows frame 30 and slot 30 frame 29: the two frames trade
    // pictures so that each slot pictures the UFO it equips
    gridSheet(r, "S_UFO_1", 35, kRiderSource, kIconScale,
              sheets(r, {"S_UFO_PRIMARIO", "S_UFO_SECUNDARIO", "S_UFO_TERCERO"}, [](int f) {
                  return f == 29 ? 30 : f == 30 ? 29 : f;
              }));
    gridSheet(r, "S_WAVE_1", 35, kIconSource, kIconScale,
              sheets(r, {"S_WAVE_PRIMARIO", "S_WAVE_SECUNDARIO", "S_WAVE_TERCERO"}, [](int f) { return f; }));
    gridSheet(r, "S_SWINGS", 9, kIconSource, kIconScale,
              sheets(r, {"S_SWING_PRIMARIO_01", "S_SWING_SECUNDARIO"}, [](int f) { return f; }));
    gridSheet(r, "S_ROBOT", 26, kIconSource, kIconScale,
              sprites(r,
                      {[](int n) { return numbered("S_ROBOT_PRIMO_", n); },
                       [](int n) { return numbered("S_ROBOT_SECU_", n); }},
                      1, 26));
    gridSheet(
        r, "S_SPIDER", 17, kIconSource, kIconScale,
        sprites(r,
                {[](int n) { return numbered("S_ARANA_", n); }, [](int n) { return numbered("S_ARANA_", n, "_new"); }},
                1, 17));
    gridSheet(r, "S_PARTICULAS", 6, kIconSource, kIconScale,
              sprites(r,
                      {[](int n) { return numbered("S_VOIDER_PRIMARIO_", n); },
                       [](int n) { return numbered("S_VOIDER_SECUNDARIO_", n); },
                       [](int n) { return numbered("S_VOIDER_TERCERO_", n); }},
                      1, 6));
    // a death effect is pictured at its fullest, a third of the way in
    std::vector<Paint1> deaths;
    for (int n = 1; n <= 16; ++n) deaths.push_back(findDef(r, numbered("S_MUERTE_", n)).paint);
    gridSheet(r, "S_MUERTES", 16, Source{256, 256, 128, 128}, 0.36f, [deaths](int f) {
        return std::vector<Layer>{{deaths[f], 4, kWhite}};
    });
}

// ---- the tabs: two frames, idle and lit, each picturing its category
constexpr int kTabW = 144, kTabH = 112;

void addTabs(Registry& r) {
    struct Tab {
        const char* name;
        std::vector<std::string> layers;
        int frame;
        Source src;
        float k;
    };
    const std::vector<Tab> tabs = {
        {"I_CUBO_S", {"S_ICONOS_CUBO", "S_ICONOS_CUBO_2", "S_ICONOS_CUBO_3"}, 1, kIconSource, 0.55f},
        {"I_NAVE_S", {"S_NAVE_NORMAL_02", "S_NAVE_SECUNDARIA", "S_NAVE_TERCERA"}, 0, kIconSource, 0.6f},
        {"I_BALL_S", {"S_BALL_NORMAL", "S_BALL_SECUNDARIO", "S_BALL_TERCERA"}, 0, kIconSource, 0.55f},
        {"I_UFO_S", {"S_UFO_PRIMARIO", "S_UFO_SECUNDARIO", "S_UFO_TERCERO"}, 0, kIconSource, 0.6f},
        {"I_WAVE_S", {"S_WAVE_PRIMARIO", "S_WAVE_SECUNDARIO", "S_WAVE_TERCERO"}, 0, kIconSource, 0.55f},
        {"I_ROBOT_S", {"S_ROBOT_PRIMO_01", "S_ROBOT_SECU_01"}, 0, kIconSource, 0.55f},
        {"I_SPIDER_S", {"S_ARANA_01", "S_ARANA_01_new"}, 0, kIconSource, 0.55f},
        {"I_SWING_S", {"S_SWING_PRIMARIO_01", "S_SWING_SECUNDARIO"}, 0, kIconSource, 0.6f},
        {"I_PARTICULAS_S",
         {"S_VOIDER_PRIMARIO_01", "S_VOIDER_SECUNDARIO_01", "S_VOIDER_TERCERO_01"},
         0,
         kIconSource,
         0.55f},
        {"I_MUERTES_S", {"S_MUERTE_01"}, 4, Source{256, 256, 128, 128}, 0.3f},
    };
    for (const Tab& t : tabs) {
        std::vector<Paint1> paints;
        for (const auto& n : t.layers) paints.push_back(findDef(r, n).paint);
        r.add({t.name, 2, kTabW, kTabH, kTabW / 2, kTabH / 2, MaskBox{0, 0, kTabW, kTabH}, [=](Canvas& c, int f) {
                   const bool lit = f == 1;
                   ShapeP body = roundRect(kTabW / 2.f, kTabH / 2.f, 62, 46, 16);
                   neonPanel(c, body, lit ? kCyan : mix(kBlue, kNight, 0.35f), lit ? 10 : 4, lit ? 5 : 3);
                   if (lit) c.fill(offset(body, -7), withAlpha(kCyan, 0.16f));
                   const Rgba tints[3] = {lit ? kSlotColour1 : grey(0.6f), lit ? kSlotColour2 : grey(0.45f), kWhite};
                   std::vector<Layer> layers;
                   for (size_t i = 0; i < paints.size(); ++i)
                       layers.push_back({paints[i], t.frame, paints.size() == 1 ? kWhite : tints[i]});
                   drawIcon(c, layers, t.src, t.k, kTabW / 2.f, kTabH / 2.f);
                   if (!lit) c.fill(offset(body, -4), withAlpha(kNight, 0.35f));
               }});
    }
}

// ---- arrows, swatch, frame, slot area, empty picture
void arrowButton(Canvas& c, float angle, Rgba accent) {
    ShapeP body = circle(32, 32, 27);
    neonPanel(c, body, accent, 6, 3);
    c.fill(arrowGlyph(32, 32, 30, angle), mix(accent, kWhite, 0.55f));
}

// The colour-page arrows stand at the ends of the two swatch rows.
void colourArrow(Canvas& c, float angle) {
    ShapeP body = roundRect(42, 80, 34, 72, 18);
    neonPanel(c, body, kMagenta, 8, 4);
    c.fill(arrowGlyph(42, 80, 44, angle), mix(kMagenta, kWhite, 0.55f));
}

// The frame that marks the chosen slot: a bright ring, open in the middle.
void selectionFrame(Canvas& c, int) {
    ShapeP ring = outline(roundRect(56, 56, 50, 50, 14), 7);
    c.glow(ring, 8, withAlpha(kLime, 0.7f));
    c.fill(ring, mix(kLime, kWhite, 0.35f));
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 ? 104.f : 8.f, y = i / 2 ? 104.f : 8.f;
        c.fill(circle(x, y, 5), kWhite);
    }
}

// The panels behind the garage's controls, drawn once over the scrolling
// menu backdrop: the preview's stage, a tray under the 36 cells (so an empty
// slot still reads as a cell), the swatch tray and the tab rail.
void garagePanels(Canvas& c, int) {
    const Rgba tray = withAlpha(kNight, 0.78f);
    ShapeP rail = roundRect(960, 92, 790, 70, 26);
    c.fill(rail, tray);
    c.fill(outline(rail, 3), withAlpha(kBlue, 0.6f));
    ShapeP stage = circle(960, 300, 150);
    c.glow(outline(stage, 4), 24, withAlpha(kMagenta, 0.35f));
    c.fill(stage, Paint::radial({960, 300}, 150, withAlpha(kDeep, 0.9f), withAlpha(kNight, 0.85f)));
    c.fill(outline(stage, 4), withAlpha(mix(kMagenta, kWhite, 0.3f), 0.8f));
    ShapeP grid = roundRect(958.5f, 668, 640, 168, 28);
    c.fill(grid, tray);
    c.fill(outline(grid, 3), withAlpha(kCyan, 0.55f));
    const int xs[12] = {402, 504, 606, 707, 808, 909, 1010, 1111, 1212, 1313, 1414, 1515};
    const int ys[3] = {566, 668, 770};
    for (int y : ys)
        for (int x : xs) {
            ShapeP cell = roundRect(x, y, 44, 44, 12);
            c.fill(cell, withAlpha(kDeep, 0.8f));
            c.fill(outline(cell, 2), withAlpha(kCyan, 0.25f));
        }
    ShapeP swatches = roundRect(960, 937, 640, 108, 28);
    c.fill(swatches, tray);
    c.fill(outline(swatches, 3), withAlpha(kMagenta, 0.55f));
}

}  // namespace

void addGarage(Registry& r) {
    addGridSheets(r);
    addTabs(r);
    r.add(
        {"S_ATRAS_CUBO", 1, 64, 64, 32, 32, MaskBox{0, 0, 64, 64}, [](Canvas& c, int) { arrowButton(c, 180, kCyan); }});
    r.add({"S_NEXT_CUBO", 1, 64, 64, 32, 32, MaskBox{0, 0, 64, 64}, [](Canvas& c, int) { arrowButton(c, 0, kCyan); }});
    // both page arrows on a one-page tab: a dimmed button with nothing to turn
    r.add({"sprite341", 1, 64, 64, 32, 32, std::nullopt, [](Canvas& c, int) {
               ShapeP body = circle(32, 32, 27);
               neonPanel(c, body, mix(kBlue, kNight, 0.5f), 3, 2);
               c.fill(roundRect(32, 32, 10, 3, 1.5f), withAlpha(kWhite, 0.35f));
           }});
    r.add({"S_BACK_COLORS", 1, 84, 160, 42, 80, MaskBox{0, 0, 84, 160}, [](Canvas& c, int) { colourArrow(c, 180); }});
    r.add({"S_NEXT_COLORS", 1, 84, 160, 42, 80, MaskBox{0, 0, 84, 160}, [](Canvas& c, int) { colourArrow(c, 0); }});
    // the swatch is white so its blend colour is the colour itself
    r.add({"S_COLOR", 1, 48, 48, 24, 24, MaskBox{0, 0, 48, 48}, [](Canvas& c, int) {
               ShapeP chip = roundRect(24, 24, 21, 21, 7);
               c.fill(chip, kWhite);
               c.fill(outline(offset(chip, -1), 2), grey(0.55f));
               c.fill(intersect(offset(chip, -4), rect(0, 0, 48, 18)), grey(1, 0.5f));
           }});
    r.add({"S_SELECTOR_DE_ICONOS", 1, 112, 112, 56, 56, std::nullopt, selectionFrame});
    // a slot's hit area: its whole cell, whatever it shows
    r.add({"S_CUADRO", 1, kCell, kCell, kCell / 2, kCell / 2, MaskBox{0, 0, kCell, kCell}, [](Canvas&, int) {}});
    // the empty picture: nothing, in every frame a reader may ask for
    r.add({"S_VACIO", 36, 1, 1, 0, 0, std::nullopt, [](Canvas&, int) {}});
    r.add({"S_PANELES_GARAJE", 1, 1920, 1080, 0, 0, std::nullopt, garagePanels});
}

}  // namespace art
