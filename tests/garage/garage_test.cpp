// The garage as the player meets it: the first picture, what each release
// writes and shows in the same step, the pages and tabs, the colours and the
// preview, a save of bad values, and choices that reach play in a later run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "garage/ColourSwatch.h"
#include "garage/garage_run.h"
#include "icons/icon_choices.h"
#include "icons/icon_palette.h"

namespace game::testing {
namespace {

// Drives the running game through GarageRun and checks the saved state and the picture together. A
// tap queues move, press and release and then runs one step, so the state fields and draw commands
// read after it belong to that same step. State checks go through GameState, picture checks
// through the draw list or the live instances. Each test opens its room first, because the tap
// helpers look up instances in the current room. The save tests hand one MemorySaveStore to two
// GarageRun objects, so the store is the sole link between the runs.
constexpr std::uint32_t kPurple = 16711808, kPlum = 8192125;

// Draw commands carry their tint as eng::Rgb, while instances and kIconPalette hold a packed
// integer; expected colours must be converted before the two can be compared.
eng::Rgb rgb(std::uint32_t c) { return eng::rgbFromEngine(c); }

// The ten icon choices, to see which of them a release changed.
std::array<eng::Value, kIconCategories> choices(GameState& s) {
    // Values are copied out, so a snapshot taken before a release stays unchanged when the release
    // writes to the state.
    std::array<eng::Value, kIconCategories> out;
    for (int c = 0; c < kIconCategories; ++c) out[c] = iconChoice(s, static_cast<IconCategory>(c))[0];
    return out;
}

TEST(GarageOpening, ShowsTheDefaultCubeOnTabOneWithSlotZeroMarked) {
    GarageRun run;
    run.openGarage();
    ASSERT_TRUE(run.state().mensajes == 1) << "the first picture comes while the opening plays";
    // tab 1 lit, the others idle
    const auto tabs = run.drawn("I_CUBO_S");
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0].frame, 1);
    ASSERT_EQ(run.drawn("I_NAVE_S").size(), 1u);
    EXPECT_EQ(run.drawn("I_NAVE_S")[0].frame, 0);
    // the slots at frames 0 to 35 of the first cube page, each at its place
    for (int n = 0; n < kGridSlots; ++n) {
        // drawnAt compares coordinates with ==, so a slot drawn even slightly off its slotPoint
        // counts as absent. On page 0 the frame equals the slot number.
        const SlotPoint p = slotPoint(n);
        const auto slot = run.drawnAt("S_CUBOS_1", p.x, p.y);
        ASSERT_TRUE(slot.has_value()) << n;
        EXPECT_EQ(slot->frame, n);
    }
    ASSERT_EQ(run.drawn("S_SELECTOR_DE_ICONOS").size(), 1u);
    EXPECT_EQ(run.drawn("S_SELECTOR_DE_ICONOS")[0].x, 402);
    EXPECT_EQ(run.drawn("S_SELECTOR_DE_ICONOS")[0].y, 566);
    // the preview: frame 1 of the three cube sheets, in the two colours and white
    struct Layer {
        const char* sheet;
        std::uint32_t blend;
    };
    // The three sheets are stacked on one point, 960,300, and tinted separately. The two default
    // tints are palette entries 2 and 6; the third layer has no chosen colour and stays white.
    for (const Layer& l :
         {Layer{"S_ICONOS_CUBO", kPurple}, {"S_ICONOS_CUBO_2", kPlum}, {"S_ICONOS_CUBO_3", eng::kWhite}}) {
        SCOPED_TRACE(l.sheet);
        const auto c = run.drawnAt(l.sheet, 960, 300);
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->frame, 1);
        EXPECT_EQ(c->xscale, 1.5);
        EXPECT_EQ(c->yscale, 1.5);
        EXPECT_EQ(c->blend, rgb(l.blend));
    }
}

// A release over slot n of a tab's page: the choice it writes (or none),
// `seleccion`, and the frame over that slot, all in the same step's picture.
struct Release {
    int tab, page, slot;
    // Empty means that no category may change. Cube page 3 starts at 109, so slot 33 writes 142,
    // the last cube, while slot 34 would give 143 and must write nothing.
    std::optional<double> written;
    std::optional<int> shownFrame = {};  // the slot's frame, where it matters
};

// The parameter picks the room: false opens the garage through the menu, true opens the twin room
// with the second slot set.
class SlotReleases : public ::testing::TestWithParam<bool> {};

TEST_P(SlotReleases, WriteTheTabsChoiceOnlyWhereAReaderDrawsIt) {
    const bool twin = GetParam();
    // Rows sit on the edges of each range. Death choices are one above their slot (slot 4 writes
    // 5), so slot 16 would be 17, past the last effect, 16. The cases share one run, and the last
    // two go back to tabs 1 and 4 after other tabs have been active.
    const Release cases[] = {
        {1, 2, 31, 104}, {1, 3, 33, 142}, {1, 3, 34, {}}, {2, 1, 15, {}},  {3, 1, 7, 43},  {4, 0, 29, 29, 30},
        {5, 0, 35, 35},  {8, 0, 5, 5},    {9, 0, 6, {}},  {10, 0, 16, {}}, {1, 3, 0, 109}, {4, 0, 30, 30, 29},
    };
    // Indexed by tab number minus one, which is also the category number that choices() uses;
    // changing the order here would check the wrong category.
    const char* tabTypes[] = {"O_SELEC_CUBES",    "O_SELEC_NAVES",  "O_SELEC_BOLAS",  "O_SELEC_UFO",
                              "O_SELEC_WAVE",     "O_SELEC_ROBOT",  "O_SELEC_SPIDER", "O_SELEC_SWING",
                              "O_SELEC_PARTY_XD", "O_SELEC_MUERTES"};
    GarageRun run;
    run.open(twin);
    for (const Release& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " page " << c.page << " slot " << c.slot);
        run.tapType(tabTypes[c.tab - 1]);
        // The tab release has just put the page back to 0, so the number of forward releases
        // equals the wanted page.
        for (int p = 0; p < c.page; ++p) run.tapType("O_NEXT_CUBO");
        ASSERT_TRUE(run.state().iconosec == c.page);
        GameState& s = run.state();
        // Taken anew for each case because choices written by earlier cases stay in the state.
        const auto before = choices(s);
        run.tapSlot(c.slot, twin);
        const auto after = choices(s);
        const int active = c.tab - 1;
        for (int k = 0; k < kIconCategories; ++k) {
            // With nothing to write, the active category also falls to the else branch and must
            // keep its old value.
            if (k == active && c.written)
                EXPECT_TRUE(after[k] == *c.written) << "wrote " << after[k].real();
            else
                EXPECT_TRUE(after[k] == before[k]) << "category " << k << " changed to " << after[k].real();
        }
        // The slot is marked even when its icon is refused: cube slot 34 writes no choice but
        // still sets 35. Counting from 1 leaves 0 free to mean that no slot is marked.
        EXPECT_TRUE(s.seleccion == c.slot + 1);
        const SlotPoint p = slotPoint(c.slot);
        const auto frame = run.drawn("S_SELECTOR_DE_ICONOS");
        ASSERT_EQ(frame.size(), 1u);
        EXPECT_EQ(frame[0].x, p.x);
        EXPECT_EQ(frame[0].y, p.y);
        // The UFO rows set this because picture and value differ there: slot 29 writes 29 but
        // shows frame 30, and slot 30 writes 30 but shows frame 29.
        if (c.shownFrame) {
            const auto pic = run.drawnAt("S_UFO_1", p.x, p.y);
            ASSERT_TRUE(pic.has_value());
            EXPECT_EQ(pic->frame, *c.shownFrame);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSets, SlotReleases, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Particle" : "Voider"; });

TEST(GarageSlots, AReleaseDuringTheOpeningTransitionActs) {
    GarageRun run;
    run.openGarage();
    ASSERT_TRUE(run.state().mensajes == 1);
    // No wait for `mensajes` to reach 0 here: both releases must act while it is still 1, and must
    // leave it at 1.
    run.tapType("O_SELEC_NAVES");
    run.tapSlot(4, false);
    EXPECT_TRUE(run.state().navesp == 4);
    EXPECT_TRUE(run.state().mensajes == 1);
    EXPECT_TRUE(run.state().seleccion == 5);
}

TEST(GaragePages, ArrowsWrapByTabAndEveryTabOrArrowParksTheFrame) {
    GarageRun run;
    run.openGarage();
    // Looks the frame up on each call, and a missing frame counts as not parked, so the parked
    // checks fail if it has gone.
    auto parked = [&] {
        const eng::Instance* f = run.find("O_SELECTOR_DE_ICONOS");
        return f && f->x == kParkedX && f->y == kParkedY;
    };
    struct Case {
        const char* tab;
        const char* arrow;
        int from, to;
    };
    // Cubes have pages 0 to 3, so back from 0 gives 3 and forward from 3 gives 0. Ships and balls
    // have two pages, where both arrows lead to the other one. The remaining tabs listed have one
    // page and stay on 0.
    const Case cases[] = {
        {"O_SELEC_CUBES", "O_ATRAS_CUBO", 0, 3},  {"O_SELEC_CUBES", "O_NEXT_CUBO", 3, 0},
        {"O_SELEC_NAVES", "O_ATRAS_CUBO", 0, 1},  {"O_SELEC_NAVES", "O_NEXT_CUBO", 1, 0},
        {"O_SELEC_BOLAS", "O_NEXT_CUBO", 0, 1},   {"O_SELEC_BOLAS", "O_ATRAS_CUBO", 1, 0},
        {"O_SELEC_UFO", "O_NEXT_CUBO", 0, 0},     {"O_SELEC_ROBOT", "O_ATRAS_CUBO", 0, 0},
        {"O_SELEC_MUERTES", "O_NEXT_CUBO", 0, 0}, {"O_SELEC_PARTY_XD", "O_ATRAS_CUBO", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tab << " " << c.arrow << " from " << c.from);
        // Moves the frame off its parking place first; otherwise it would still be parked from the
        // previous case and the tab check would prove nothing.
        run.tapSlot(3, false);
        ASSERT_FALSE(parked());
        run.tapType(c.tab);
        EXPECT_TRUE(parked()) << "a tab release parks the frame";
        EXPECT_TRUE(run.state().iconosec == 0);
        // walk to the starting page with the other arrow
        for (int i = 0; i < 4 && !(run.state().iconosec == c.from); ++i) run.tapType("O_NEXT_CUBO");
        ASSERT_TRUE(run.state().iconosec == c.from);
        // The tab release parked the frame, so it is moved out again before the arrow is tested.
        run.tapSlot(3, false);
        run.tapType(c.arrow);
        EXPECT_TRUE(run.state().iconosec == c.to);
        EXPECT_TRUE(parked()) << "an arrow release parks the frame";
        EXPECT_TRUE(run.state().seleccion == 0);
    }
    // the one-page tabs show sprite341 on both arrows
    ASSERT_EQ(run.drawn("sprite341").size(), 2u);
    EXPECT_DOUBLE_EQ(run.drawn("sprite341")[0].xscale, 1.83);
}

TEST(GaragePages, TheFrameSurvivesLeavingAndComingBack) {
    GarageRun run;
    run.openGarage();
    run.tapType("O_SELEC_NAVES");
    run.tapSlot(23, false);
    run.world.gotoRoom("MENU_PRINCIPAL");
    run.step(2);
    run.world.gotoRoom("MENU_ICONOS_01");
    run.step(2);
    // Coming back resets the tab to 1 and the page to 0, yet the frame returns to slot 23, chosen
    // on the ship tab, and so now stands over a cube.
    EXPECT_TRUE(run.state().selector == 1);
    EXPECT_TRUE(run.state().iconosec == 0);
    const auto frame = run.drawn("S_SELECTOR_DE_ICONOS");
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].x, 1515);
    EXPECT_EQ(frame[0].y, 668);
    EXPECT_EQ(run.drawn("S_CUBOS_1").size(), 36u);
}

TEST(GarageColours, SwatchesSetTheColoursAndThePreviewTintsInTheSameStep) {
    GarageRun run;
    run.openGarage();
    run.tapType("O_NEXT_COLORS");
    run.tapType("O_NEXT_COLORS");
    // Colour pages run from 1 to 4, twelve swatches each, so a swatch writes (page - 1) * 12 plus
    // its number. Swatch 8 on page 3 gives 24 + 8 = 32, and swatch 6 on page 4 gives 36 + 6 = 42.
    // The `_new` swatches write colour 2, the plain ones colour 1.
    ASSERT_TRUE(run.state().colorsitosxd[1] == 3);
    run.tapType("O_COLOR_08_new");
    EXPECT_TRUE(run.state().color[2] == 32);
    const eng::Instance* swatch = run.find("O_COLOR_08_new");
    EXPECT_EQ(swatch->blend, 32768u);
    EXPECT_EQ(run.drawnAt("S_ICONOS_CUBO_2", 960, 300)->blend, rgb(32768));
    run.tapType("O_NEXT_COLORS");
    run.tapType("O_COLOR_06");
    EXPECT_TRUE(run.state().color[1] == 42);
    // Palette entry 42 is 0, plain black, which must be applied as a real colour and not taken for
    // a missing one.
    EXPECT_EQ(run.drawnAt("S_ICONOS_CUBO", 960, 300)->blend, rgb(0));
    // the pages wrap both ways
    run.tapType("O_NEXT_COLORS");
    EXPECT_TRUE(run.state().colorsitosxd[1] == 1);
    run.tapType("O_BACK_COLORS");
    EXPECT_TRUE(run.state().colorsitosxd[1] == 4);
    // swatch 6 of page 1 shows its own purple, the tint it gives is the palette's
    run.tapType("O_NEXT_COLORS");
    // Gives the swatches one more step on page 1 before their own blend is read.
    run.step();
    EXPECT_EQ(run.find("O_COLOR_06")->blend, 6553700u);
    EXPECT_EQ(kIconPalette[6], 8192125u);
}

TEST(GaragePreview, TheDeathTabAnimatesLayerOneAloneInWhite) {
    GarageRun run;
    run.openGarage();
    run.tapType("O_SELEC_MUERTES");
    const auto first = run.drawn("S_MUERTE_01");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].blend, rgb(eng::kWhite));
    const eng::Instance* layer1 = run.find("O_ICONO_PRIMARIO");
    const double before = layer1->frame;
    run.step(10);
    // Ten steps of 0.3 make 3.0; the tolerance absorbs the rounding of repeated additions, since
    // 0.3 has no exact binary form.
    EXPECT_NEAR(layer1->frame - before, 3.0, 1e-9) << "0.3 frames a step";
    // another effect swaps the sprite and the frame runs on
    const double at = layer1->frame;
    run.tapSlot(4, false);
    EXPECT_TRUE(run.state().deathxd == 5);
    EXPECT_EQ(run.drawn("S_MUERTE_05").size(), 1u);
    // The slot release ran exactly one step, so the frame is 0.3 further on; a restart of the
    // animation would put it near 0.
    EXPECT_NEAR(layer1->frame, at + 0.3, 1e-9);
    for (const char* l : {"O_ICONO_SECUNDARIO", "O_ICONO_TERCERO"}) {
        SCOPED_TRACE(l);
        EXPECT_EQ(run.find(l)->sprite, run.world.sprite("S_VACIO"));
    }
    // a colour chosen here tints layer 1 only once another tab is active
    run.tapType("O_COLOR_05");
    // The release has already written colour 1, but the death tab ignores it; the cube tab then
    // shows the same choice as palette entry 5.
    EXPECT_EQ(run.drawn("S_MUERTE_05")[0].blend, rgb(eng::kWhite));
    run.tapType("O_SELEC_CUBES");
    EXPECT_EQ(run.drawnAt("S_ICONOS_CUBO", 960, 300)->blend, rgb(kIconPalette[5]));
}

// A saved game written by this program with values no reader draws.
void writeBadSave(const std::shared_ptr<eng::MemorySaveStore>& store, double colour2, double colourPage) {
    // The values go in after the start and two steps, so that starting up cannot replace them
    // before the save. Cube 143 and colour 48 are one past their last entries, robot 36 is above
    // 26, and `seleccion` 50 is beyond the 36 slots.
    GarageRun writer(store);
    writer.world.start();
    writer.step(2);
    GameState& s = writer.state();
    s.cuadrado = 143;
    s.robotico = 36;
    s.color[1] = 48;
    s.color[2] = colour2;
    s.seleccion = 50;
    s.colorsitosxd[1] = colourPage;
    writer.world.saveState("kalvorin");
}

TEST(GarageSave, BadValuesOpenCleanWithTheDefaultCubeAndWorkingColourPages) {
    for (auto [colour2, page] : {std::pair{-1.0, -3.0}, {2.5, 2.5}}) {
        SCOPED_TRACE(::testing::Message() << "colour 2 " << colour2 << ", page " << page);
        auto store = std::make_shared<eng::MemorySaveStore>();
        writeBadSave(store, colour2, page);
        GarageRun run(store);
        run.openGarage();
        // The bad cube number survives loading and is passed over when drawing, unlike the colour
        // page, which is corrected in the state itself.
        ASSERT_TRUE(run.state().cuadrado == 143) << "the save was loaded";
        EXPECT_TRUE(run.state().colorsitosxd[1] == 1) << "a locked page is put back at load";
        // the layers' own sprites: the default cube, untinted
        for (const char* sheet : {"S_ICONOS_CUBO", "S_ICONOS_CUBO_2", "S_ICONOS_CUBO_3"}) {
            const auto c = run.drawnAt(sheet, 960, 300);
            ASSERT_TRUE(c.has_value()) << sheet;
            EXPECT_EQ(c->blend, rgb(eng::kWhite)) << sheet;
        }
        // seleccion 50 leaves the frame where slot 0 made it
        EXPECT_EQ(run.drawn("S_SELECTOR_DE_ICONOS")[0].x, 402);
        // From the corrected page 1, forward gives 2, then back twice gives 1 and wraps to 4.
        run.tapType("O_NEXT_COLORS");
        EXPECT_TRUE(run.state().colorsitosxd[1] == 2);
        run.tapType("O_BACK_COLORS");
        run.tapType("O_BACK_COLORS");
        EXPECT_TRUE(run.state().colorsitosxd[1] == 4);
        // Opens the tab that uses the saved robot number 36, so that drawing it for a few steps
        // would expose any error.
        run.tapType("O_SELEC_ROBOT");
        run.step(3);
        EXPECT_EQ(run.world.errors().size(), 0u);
    }
}

TEST(GarageSave, ChoicesShowInTheNextRunsGarageAndOnTheFirstLevelsCube) {
    auto store = std::make_shared<eng::MemorySaveStore>();
    {
        // The inner scope destroys the first world before the second starts, so the choices can
        // reach it through the store alone.
        GarageRun first(store);
        first.openGarage();
        first.tapType("O_NEXT_CUBO");
        first.tapSlot(10, false);  // cube 47
        first.tapType("O_SELEC_NAVES");
        first.tapSlot(20, false);  // ship 20
        first.tapType("O_COLOR_09");
        first.tapType("O_COLOR_03_new");
        // Lets the opening transition finish before the back button is tapped; the bound keeps a
        // stuck transition from hanging the test.
        for (int i = 0; i < 60 && !(first.state().mensajes == 0); ++i) first.step();
        first.tapType("B_ATRAS_PRINCIPAL");
        for (int i = 0; i < 60 && first.room() != "MENU_PRINCIPAL"; ++i) first.step();
        ASSERT_EQ(first.room(), "MENU_PRINCIPAL");  // its save trigger keeps the choices
    }
    GarageRun second(store);
    second.openGarage();
    EXPECT_TRUE(second.state().navesp == 20);
    const auto body = second.drawnAt("S_ICONOS_CUBO", 960, 300);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->frame, 47);
    EXPECT_EQ(body->blend, rgb(kIconPalette[9]));
    EXPECT_EQ(second.drawnAt("S_ICONOS_CUBO_2", 960, 300)->blend, rgb(kIconPalette[3]));

    second.world.gotoRoom("N_KALVORIN_01");
    second.step(40);
    ASSERT_EQ(second.room(), "N_KALVORIN_01");
    // Searched by sprite and not by position, because the cube moves with the run. The level must
    // use the same sheet, frame and tints as the preview.
    const auto cube = second.drawn("S_ICONOS_CUBO");
    ASSERT_EQ(cube.size(), 1u);
    EXPECT_EQ(cube[0].frame, 47);
    EXPECT_EQ(cube[0].blend, rgb(kIconPalette[9]));
    ASSERT_EQ(second.drawn("S_ICONOS_CUBO_2").size(), 1u);
    EXPECT_EQ(second.drawn("S_ICONOS_CUBO_2")[0].blend, rgb(kIconPalette[3]));
}

}  // namespace
}  // namespace game::testing
