// The cube's three icon layers: they stand on the cube at the runner's x,
// show the chosen icon's frame in the two chosen colours, turn with the
// cube's spin, go with a death, and a cube portal leaves exactly one set.
#include <gtest/gtest.h>

#include "icons/O_CUBE_PRIMARIO.h"
#include "icons/O_CUBE_SECUNDARIO.h"
#include "icons/O_CUBE_TERCERO.h"
#include "icons/icon_palette.h"
#include "level/O_MUERTE_01.h"
#include "level/level_fixture.h"
#include "level/object294.h"
#include "modes/P_BALL_NORMAL.h"

namespace {

// Checks the palette lookup by itself, then the icon layers inside running levels. Each layer test
// builds a flat level with lv::Run, sets choices in GameState either before the start or between
// steps, then steps the world and compares the layers with the cube, the runner and the state. The
// layers are looked up again after stepping, since a death or a portal removes or replaces them.
TEST(IconPalette, LooksUpWholeIndexesOnly) {
    struct Case {
        eng::Value index;
        bool found;
        std::uint32_t colour;
    };
    // Valid indexes run from 0 to 47. Entry 42 is found and has colour 0, so a miss must be told
    // by the empty optional and not by the colour. An undefined value and the text "3" are misses
    // too; text is not converted to a number.
    const Case cases[] = {{eng::Value(0), true, 16777215}, {eng::Value(2), true, 16711808},
                          {eng::Value(6), true, 8192125},  {eng::Value(47), true, 8421631},
                          {eng::Value(42), true, 0},       {eng::Value(48), false, 0},
                          {eng::Value(-1), false, 0},      {eng::Value(2.5), false, 0},
                          {eng::Value(), false, 0},        {eng::Value("3"), false, 0}};
    for (const Case& c : cases) {
        const auto got = game::iconPaletteColour(c.index);
        EXPECT_EQ(got.has_value(), c.found) << c.index.real();
        if (got && c.found) {
            EXPECT_EQ(*got, c.colour);
        }
    }
}

template <class L>
L& only(eng::World& w) {
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns a reference.
    EXPECT_EQ(w.count<L>(), 1);
    return *w.find<L>();
}

TEST(CubeLayers, FollowTheCubeWithTheChosenFrameColoursAndSpin) {
    // The choices are set in the start-up callback, so the layers have them from the beginning.
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200), [](game::GameState& s) {
        s.cuadrado = 37;
        s.color[1] = 46;
        s.color[2] = 20;
    });
    eng::World& w = run.w();
    game::P_BALL_NORMAL* cube = w.find<game::P_BALL_NORMAL>();
    ASSERT_NE(cube, nullptr);
    run.step(2);
    run.press();
    for (int i = 0; i < 8; ++i) {
        run.step();
        SCOPED_TRACE(i);
        // The layers take their position from two objects, x from the runner and y from the cube,
        // and their angle from the shared `xang`. The comparisons are exact, so a layer lagging
        // one step behind a moving source would fail.
        const double rx = w.find<game::object294>()->x;
        const double angle = run.s().xang.real();
        eng::Instance* layers[] = {&only<game::O_CUBE_PRIMARIO>(w), &only<game::O_CUBE_SECUNDARIO>(w),
                                   &only<game::O_CUBE_TERCERO>(w)};
        // Palette entries 46 and 20, then white for the third layer, which takes no chosen colour.
        const std::uint32_t blends[] = {255, 16711680, eng::kWhite};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(layers[k]->x, rx);
            EXPECT_EQ(layers[k]->y, cube->y);
            EXPECT_EQ(layers[k]->frame, 37);
            EXPECT_EQ(layers[k]->angle, angle);
            EXPECT_EQ(layers[k]->xscale, 0.5);
            EXPECT_EQ(layers[k]->yscale, 0.5);
            EXPECT_EQ(layers[k]->blend, blends[k]);
        }
    }
    // In the air the spin has turned the icon.
    EXPECT_LT(run.s().xang.real(), 0);
}

TEST(CubeLayers, AValueWithoutACaseLeavesTheLayerAsItWas) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    eng::World& w = run.w();
    // These steps let the layers take the default frame 1 and palette colour 2, the values they
    // must still hold after the bad ones arrive.
    run.step(2);
    run.s().cuadrado = 143;
    run.s().color[1] = 48;
    // Unlike the two choices, this value does not last: the layer is back at 0.5 by the end of the
    // step.
    run.s().teni = 0.3;
    run.step();
    EXPECT_EQ(only<game::O_CUBE_PRIMARIO>(w).frame, 1);
    EXPECT_EQ(only<game::O_CUBE_PRIMARIO>(w).blend, 16711808u);
    // The cube publishes its size again in its next step.
    EXPECT_EQ(only<game::O_CUBE_PRIMARIO>(w).xscale, 0.5);
}

TEST(CubeLayers, GoWithADeath) {
    lv::Run run(lv::flatLevel("N_KALVORIN_01", 40, 2, ".....^.................................."));
    eng::World& w = run.w();
    for (int i = 0; i < 100 && !w.exists<game::O_MUERTE_01>(); ++i) {
        run.step();
        // Checked while the cube lives; in the step that makes the death object the layers are
        // already gone.
        if (!w.exists<game::O_MUERTE_01>()) {
            ASSERT_EQ(w.count<game::O_CUBE_TERCERO>(), 1);
        }
    }
    ASSERT_TRUE(w.exists<game::O_MUERTE_01>());
    EXPECT_EQ(w.count<game::O_CUBE_PRIMARIO>(), 0);
    EXPECT_EQ(w.count<game::O_CUBE_SECUNDARIO>(), 0);
    EXPECT_EQ(w.count<game::O_CUBE_TERCERO>(), 0);
}

TEST(CubeLayers, ACubePortalTakenAsTheCubeLeavesExactlyOneSet) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 60, 2, "......C....................................................."));
    eng::World& w = run.w();
    // The number of cubes is 1 before and after the portal, so the serial is what shows that a new
    // cube replaced the old one.
    const std::uint64_t firstCube = w.find<game::P_BALL_NORMAL>()->serial();
    for (int i = 0; i < 60 && w.find<game::P_BALL_NORMAL>()->serial() == firstCube; ++i) run.step();
    ASSERT_NE(w.find<game::P_BALL_NORMAL>()->serial(), firstCube) << "the portal made no new cube";
    EXPECT_EQ(w.count<game::P_BALL_NORMAL>(), 1);
    // Counts at once after the swap and again over the next steps, to catch old layers that
    // outlive their cube or a second set made late.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.count<game::O_CUBE_PRIMARIO>(), 1);
        EXPECT_EQ(w.count<game::O_CUBE_SECUNDARIO>(), 1);
        EXPECT_EQ(w.count<game::O_CUBE_TERCERO>(), 1);
        run.step();
    }
    EXPECT_EQ(only<game::O_CUBE_PRIMARIO>(w).y, w.find<game::P_BALL_NORMAL>()->y);
}

}  // namespace
