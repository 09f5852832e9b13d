// The garage as it is seen in the 1024 by 575 window: every control's hit
// area is what it draws and big enough for a finger, and the picture before
// and after a choice shows the preview, the frame and the colours where the
// player expects them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "garage/garage_run.h"
#include "platform/screenshot.h"

namespace game::testing {
namespace {

constexpr int kW = 1024, kH = 575;
// Window pixels per room pixel: the view shows the whole 1920 by 1080 room.
constexpr double kToWindow = 1024.0 / 1920.0;

bool isControl(const std::string& type) {
    for (const char* prefix : {"O_SELEC_", "O_ATRAS_CUBO", "O_NEXT_CUBO", "O_COLOR_", "O_NEXT_COLORS", "O_BACK_COLORS",
                               "O_CUADRO_", "B_ATRAS_PRINCIPAL"})
        if (type.rfind(prefix, 0) == 0) return true;
    return false;
}

TEST(GarageControls, EachTakesReleasesOverAllItDrawsAndIsBigEnoughToTap) {
    GarageRun run;
    run.openGarage();
    run.step(30);  // the opening has ended
    int controls = 0;
    for (const eng::Instance* i : run.world.allInstances()) {
        const std::string& type = eng::TypeRegistry::global().info(i->type()).name;
        if (!isControl(type)) continue;
        SCOPED_TRACE(type);
        ++controls;
        const eng::Instance::Box b = i->bbox();
        EXPECT_GE((b.right - b.left) * kToWindow, 40) << "too narrow to tap";
        EXPECT_GE((b.bottom - b.top) * kToWindow, 40) << "too low to tap";
        // what it draws lies within where it takes a release (the slot's
        // empty picture draws nothing)
        const eng::SpriteInfo* s = run.world.spriteInfo(i->sprite);
        ASSERT_NE(s, nullptr);
        if (s->name == "S_VACIO") continue;
        const double left = i->x - s->xorigin * i->xscale, top = i->y - s->yorigin * i->yscale;
        const double right = left + s->width * i->xscale, bottom = top + s->height * i->yscale;
        EXPECT_LE(b.left, left + 0.5);
        EXPECT_LE(b.top, top + 0.5);
        EXPECT_GE(b.right, right - 0.5);
        EXPECT_GE(b.bottom, bottom - 0.5);
    }
    EXPECT_EQ(controls, 10 + 2 + 24 + 2 + 36 + 1);
}

// The window's picture of the last step.
class Picture {
public:
    explicit Picture(const eng::World& w) : canvas_(kW, kH, platform::RenderAssets::fromDefinition(w.definition())) {
        canvas_.draw(w.drawList());
    }
    eng::Rgb at(int x, int y) const {
        SDL_Surface* s = canvas_.surface();
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        const std::uint32_t p = row[x];
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
    }
    // Window pixels within a room box (centre and half size) that pass.
    int count(double cx, double cy, double half, const std::function<bool(eng::Rgb)>& pass) const {
        int n = 0;
        for (int y = static_cast<int>((cy - half) * kToWindow); y < static_cast<int>((cy + half) * kToWindow); ++y)
            for (int x = static_cast<int>((cx - half) * kToWindow); x < static_cast<int>((cx + half) * kToWindow); ++x)
                if (x >= 0 && y >= 0 && x < kW && y < kH && pass(at(x, y))) ++n;
        return n;
    }

private:
    platform::SoftwareCanvas canvas_;
};

// Hues of the shades a tinted grey takes.
bool purple(eng::Rgb c) { return c.b > 120 && c.g < 30 && std::abs(c.r * 2 - c.b) < 40; }
bool green(eng::Rgb c) { return c.g > 120 && c.r < 30 && c.b < 30; }
bool lime(eng::Rgb c) { return c.g > 200 && c.g > c.r + 30 && c.b < 170; }

TEST(GaragePicture, BeforeAndAfterAChoiceThePreviewFrameAndColoursShowWhereExpected) {
    GarageRun run;
    run.openGarage();
    run.step(30);
    {
        const Picture before(run.world);
        EXPECT_GT(before.count(960, 300, 90, purple), 1500) << "the default cube in colour 1";
        EXPECT_GT(before.count(402, 566, 56, lime), 40) << "the frame over slot 0";
        EXPECT_EQ(before.count(1111, 770, 56, lime), 0);
    }
    run.tapType("O_NEXT_COLORS");
    run.tapType("O_NEXT_COLORS");
    run.tapType("O_COLOR_09");  // colour 1: #00FF00
    run.tapSlot(31, false);
    const Picture after(run.world);
    EXPECT_EQ(after.count(960, 300, 90, purple), 0);
    EXPECT_GT(after.count(960, 300, 90, green), 1500) << "the chosen cube in the chosen colour";
    EXPECT_EQ(after.count(402, 566, 56, lime), 0) << "the frame left slot 0";
    EXPECT_GT(after.count(1111, 770, 56, lime), 40) << "and marks slot 31";
}

}  // namespace
}  // namespace game::testing
