/*
 * Turns completion rates into a line chart by building one list of draw commands and rendering it
 * to a PNG. Small helpers map a level number and a rate to pixels and fill in line, box and text
 * commands. drawCurve adds the title, grid and axis labels first, then goes through the table of
 * sets, picking out each one's points, joining them and writing its legend row. Only the final
 * step touches the renderer and the disk, and its failures come back as a message.
 */
#include "tools/levels/curve.h"

#include <algorithm>
#include <map>

#include "level/level_rooms.h"
#include "platform/screenshot.h"

namespace levels {

namespace {

// 16:9, as the renderer keeps its picture.
constexpr int kW = 1024, kH = 576;
// The plot's box in the picture.
constexpr double kLeft = 70, kRight = kW - 170, kTop = 60, kBottom = kH - 60;
// Also sets the scale of the x axis: a higher level number would be drawn to the right of the
// plot, over the legend.
constexpr int kMostLevels = 21;  // the Vantor set's
constexpr eng::FontId kLabelFont = 2, kSmallFont = 3;

struct SetLook {
    game::LevelSet set;
    const char* name;
    eng::Rgb colour;
};
// A row's position here decides its place in the legend and its sideways shift: -6, 0 or +6
// pixels.
constexpr SetLook kSets[] = {
    {game::LevelSet::Vantor, "Vantor", {90, 200, 255}},
    {game::LevelSet::Nembra, "Nembra", {255, 170, 60}},
    {game::LevelSet::Kalvorin, "Kalvorin", {120, 230, 120}},
};

// Level 1 falls on 70 and level 21 on 854, 39.2 pixels apart per level. The product is taken
// before the division to stay in doubles; (number - 1) / (kMostLevels - 1) alone would be integer
// division.
double xOf(int number) { return kLeft + (kRight - kLeft) * (number - 1) / (kMostLevels - 1); }
// Each set a little apart, so equal rates do not hide one another.
double xOf(int number, std::size_t set) { return xOf(number) + 6.0 * (static_cast<double>(set) - 1); }
// Pixels count downwards, so the rate is subtracted: 0 gives 516, 0.5 gives 288 and 1 gives 60.
double yOf(double rate) { return kBottom - (kBottom - kTop) * rate; }

eng::DrawCmd line(double x1, double y1, double x2, double y2, eng::Rgb c, double width) {
    eng::DrawCmd d;
    d.kind = eng::DrawKind::Line;
    d.x = x1;
    d.y = y1;
    d.x2 = x2;
    d.y2 = y2;
    d.blend = c;
    d.width = width;
    return d;
}

// The two points of a line serve as opposite corners of the rectangle.
eng::DrawCmd box(double x1, double y1, double x2, double y2, eng::Rgb c) {
    eng::DrawCmd d = line(x1, y1, x2, y2, c, 1);
    d.kind = eng::DrawKind::Rect;
    return d;
}

eng::DrawCmd text(double x, double y, std::string s, eng::Rgb c, eng::FontId font, eng::HAlign h = eng::HAlign::Left,
                  eng::VAlign v = eng::VAlign::Middle) {
    eng::DrawCmd d;
    d.kind = eng::DrawKind::Text;
    d.x = x;
    d.y = y;
    d.text = std::move(s);
    d.blend = c;
    d.font = font;
    d.halign = h;
    d.valign = v;
    return d;
}

}  // namespace

bool drawCurve(const std::vector<CurvePoint>& points, const std::string& title, const eng::GameDefinition& def,
               const std::string& file, std::string& error) {
    eng::DrawList frame;
    frame.background = {24, 26, 34};
    frame.overlayW = kW;
    frame.overlayH = kH;
    frame.view = {0, 0, kW, kH, 0};
    std::vector<eng::DrawCmd>& out = frame.overlay;
    const eng::Rgb grid{70, 74, 90}, ink{220, 222, 230};
    out.push_back(text(kW / 2.0, 28, title, ink, kLabelFont, eng::HAlign::Center));
    // Counts in whole percent so that the remainder tests below are exact.
    for (int pct = 0; pct <= 100; pct += 10) {
        const double y = yOf(pct / 100.0);
        out.push_back(line(kLeft, y, kRight, y, pct % 50 == 0 ? eng::Rgb{110, 114, 130} : grid, 1));
        if (pct % 20 == 0 || pct == 90)
            out.push_back(text(kLeft - 10, y, std::to_string(pct) + "%", ink, kSmallFont, eng::HAlign::Right));
    }
    for (int n = 1; n <= kMostLevels; ++n) {
        out.push_back(line(xOf(n), kBottom, xOf(n), kBottom + 6, ink, 1));
        out.push_back(text(xOf(n), kBottom + 16, std::to_string(n), ink, kSmallFont, eng::HAlign::Center));
    }
    out.push_back(text((kLeft + kRight) / 2, kH - 18, "level in its set", ink, kSmallFont, eng::HAlign::Center));

    for (std::size_t s = 0; s < std::size(kSets); ++s) {
        const SetLook& look = kSets[s];
        // Sorted by level, so the next entry is the nearest higher level with a rate. If two
        // points share a level, the later one replaces the earlier.
        std::map<int, double> rates;  // by level number
        for (const CurvePoint& p : points) {
            const game::LevelRoom* r = game::levelRoom(p.room);
            // Points for unknown rooms are skipped without an error.
            if (!r) continue;
            const bool inSet =
                r->set == look.set || (look.set == game::LevelSet::Kalvorin && r->set == game::LevelSet::Vault);
            // Rooms without a positive number have no place on the axis. Clamping keeps a stray
            // rate inside the plot.
            if (inSet && r->number > 0) rates[r->number] = std::clamp(p.rate, 0.0, 1.0);
        }
        // Joined where neighbouring levels both have a rate.
        for (auto it = rates.begin(); it != rates.end(); ++it) {
            // The end is tested before next is read. With rates for levels 3 and 5 but not 4, no
            // line is drawn between them, though both still get a marker.
            const auto next = std::next(it);
            if (next != rates.end() && next->first == it->first + 1)
                out.push_back(
                    line(xOf(it->first, s), yOf(it->second), xOf(next->first, s), yOf(next->second), look.colour, 3));
            const double x = xOf(it->first, s), y = yOf(it->second);
            out.push_back(box(x - 4, y - 4, x + 4, y + 4, look.colour));
        }
        // Legend rows sit at 80, 110 and 140. The count is of distinct levels with a rate, so a
        // set without points still shows, with (0).
        const double ly = kTop + 20 + 30.0 * static_cast<double>(s);
        out.push_back(line(kRight + 20, ly, kRight + 50, ly, look.colour, 3));
        out.push_back(
            text(kRight + 58, ly, std::string(look.name) + " (" + std::to_string(rates.size()) + ")", ink, kSmallFont));
    }
    // Exceptions from loading the assets or drawing become the error text, so the caller has one
    // way to learn of a failure.
    try {
        platform::SoftwareCanvas canvas(kW, kH, platform::RenderAssets::fromDefinition(def));
        canvas.draw(frame);
        return canvas.savePng(file, error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace levels
