// The small leftover object types, each in a room that places it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/O_BLOQUE_SOLIDO.h"
#include "level/O_MUERTE_01.h"
#include "level/O_PELIGRO_01.h"
#include "level/TELEPORT_SYSTEM.h"
#include "level/leftover/EXIT_GAME.h"
#include "level/leftover/O_BARRA.h"
#include "level/leftover/O_FLIPS.h"
#include "level/leftover/O_PAREDES.h"
#include "level/leftover/colorkjefiuhdskfh.h"
#include "level/leftover/object305.h"
#include "level/leftover/object323.h"
#include "level/leftover/object328.h"
#include "level/level_fixture.h"
#include "level/mode_table.h"
#include "level/tools_fixture.h"

namespace {

using tools::placed;

// Everything the game saves of its globals, as text.
std::string globalsOf(tools::Bare& run) {
    // The double-tap test passes both runs through here before it compares their logs, so whatever
    // the save itself logs counts on both sides.
    run.w().saveState("compare");
    return run.store().slots["compare"];
}

// A code that maps to no type counts as 0 without asking the world for instances of kNoType.
int instancesOfMode(eng::World& w, int code) {
    const eng::TypeId t = game::teleportModeType(code);
    return t == eng::kNoType ? 0 : static_cast<int>(w.instancesOf(t).size());
}

// Each case gets a world of its own holding just its instances, and its check does the stepping. A
// failed ASSERT leaves only that check, and the loop goes on to the next case.
TEST(LeftoverObjects, EachDoesItsOneThing) {
    struct Case {
        const char* name;
        std::vector<eng::PlacedInstance> instances;
        std::function<void(tools::Bare&)> check;
    };
    const Case cases[] = {
        {"EXIT_GAME rests on frame 58 of sprite515 after its animation",
         {placed("EXIT_GAME", 200, 200)},
         [](tools::Bare& run) {
             const auto* e = run.w().find<game::EXIT_GAME>();
             // The checks after 55 and 65 steps stand either side of the end near step 60.
             run.step(55);  // six frames at 0.1 a step: about sixty steps
             EXPECT_EQ(e->sprite, run.w().sprite("S_EXIT_GAME"));
             run.step(10);
             EXPECT_EQ(e->sprite, run.w().sprite("sprite515"));
             // The long wait tells resting on frame 58 from merely passing it; the speed of 0 is
             // what holds it there.
             run.step(300);
             EXPECT_EQ(e->sprite, run.w().sprite("sprite515"));
             EXPECT_DOUBLE_EQ(e->frame, 58);
             EXPECT_DOUBLE_EQ(e->animSpeed, 0);
         }},
        {"object323 puts the run direction back to 0 every step",
         {placed("object323", 0, 0)},
         [](tools::Bare& run) {
             for (int i = 0; i < 3; ++i) {
                 // Set to 1 again before each step: a reset done only at creation fails in the
                 // first round, one done only in the first step fails in the second.
                 run.s().dimension = 1;
                 run.step();
                 EXPECT_EQ(run.s().dimension[0], 0);
             }
         }},
        {"O_FLIPS moves 10 px a step, and after touching an exit the column there makes no mode",
         {placed("O_FLIPS", 0, 100), placed("O_TELEPORT_SALIDA", 300, 0)},
         [](tools::Bare& run) {
             // Code 1 is the cube, as the next case shows. It has to be set before O_FLIPS reaches
             // the exit, for that touch is what clears it.
             run.s().telep = 1;
             const auto* f = run.w().find<game::O_FLIPS>();
             run.step(5);
             EXPECT_DOUBLE_EQ(f->x, 50);
             run.step(25);
             EXPECT_DOUBLE_EQ(f->x, 300);
             EXPECT_EQ(run.s().telep[0], 0);
             // The column comes only after telep is 0. That it still exists at the end shows the
             // missing mode is not due to a missing column.
             run.w().create<game::TELEPORT_SYSTEM>(330, 100);
             run.step(3);
             EXPECT_EQ(instancesOfMode(run.w(), 1), 0);
             EXPECT_TRUE(run.w().exists<game::TELEPORT_SYSTEM>());
         }},
        {"without O_FLIPS the same column makes the cube",
         {placed("O_TELEPORT_SALIDA", 300, 0)},
         [](tools::Bare& run) {
             // The control for the case above: the same code, exit, 30 steps and column, so the
             // cube made here ties its absence there to O_FLIPS.
             run.s().telep = 1;
             run.step(30);
             run.w().create<game::TELEPORT_SYSTEM>(330, 100);
             run.step(3);
             EXPECT_EQ(instancesOfMode(run.w(), 1), 1);
         }},
        {"object305 and the spike or block it touches go in one step",
         {placed("O_PELIGRO_01", 100, 100), placed("object305", 100, 110), placed("O_BLOQUE_SOLIDO", 400, 100),
          placed("object305", 410, 110), placed("O_PELIGRO_01", 800, 100)},
         [](tools::Bare& run) {
             // The breakers stand at (100, 110) and (410, 110), close enough to the spike and the
             // block to overlap them. The spike at 800 has none beside it, and its x proves it is
             // the one left.
             run.step();
             EXPECT_EQ(run.w().count<game::object305>(), 0);
             EXPECT_EQ(run.w().count<game::O_BLOQUE_SOLIDO>(), 0);
             ASSERT_EQ(run.w().count<game::O_PELIGRO_01>(), 1);
             EXPECT_DOUBLE_EQ(run.w().find<game::O_PELIGRO_01>()->x, 800);
         }},
        {"O_PAREDES, O_BARRA and object328 are gone at once and never drawn",
         {placed("O_PAREDES", 100, 100), placed("O_BARRA", 200, 100), placed("object328", 300, 100)},
         [](tools::Bare& run) {
             // Read before any step, so they must already go while the room is set up.
             EXPECT_EQ(run.w().instanceCount(), 0u);
             run.w().create<game::O_PAREDES>(500, 100);
             EXPECT_FALSE(run.w().exists<game::O_PAREDES>());
             run.step();
             EXPECT_TRUE(run.w().drawList().room.empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tools::Bare run(c.instances);
        c.check(run);
    }
}

// The same taps and keys give the same globals and requests with and without it.
TEST(LeftoverObjects, DoubleTapDetectorChangesNothing) {
    auto play = [](bool withIt) {
        std::vector<eng::PlacedInstance> in;
        if (withIt) in.push_back(placed("DOBLE_TAP_TECNOLOGI", 500, 300));
        auto run = std::make_unique<tools::Bare>(in);
        // Even rounds press and odd ones release, which makes three taps at the detector's own
        // position, their presses 6 steps apart.
        for (int i = 0; i < 6; ++i) {
            eng::InputEvent e;
            e.kind = i % 2 ? eng::InputEventKind::PointerUp : eng::InputEventKind::PointerDown;
            e.x = 500;
            e.y = 300;
            run->w().queueInput(e);
            run->step(3);
        }
        return run;
    };
    auto with = play(true), without = play(false);
    EXPECT_EQ(globalsOf(*with), globalsOf(*without));
    EXPECT_EQ(with->w().log().size(), without->w().log().size());
}

// The badge turns fuchsia on Backspace only with --dev; the key still pauses.
TEST(LeftoverObjects, BadgeTurnsFuchsiaOnBackspaceWithDev) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "with --dev" : "without");
        lv::Run run(lv::flatLevel("LVL_VANTOR_02", 60), {},
                    [](eng::RoomData& room) { room.instances.push_back(placed("colorkjefiuhdskfh", 300, 300)); });
        run.w().setDev(dev);
        run.step(3);
        const auto* badge = run.w().find<game::colorkjefiuhdskfh>();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->blend, game::colorkjefiuhdskfh::kOrange);
        tools::queueKey(run.w(), '\b', true);
        run.step();
        tools::queueKey(run.w(), '\b', false);
        run.step();
        EXPECT_EQ(badge->blend, dev ? game::colorkjefiuhdskfh::kFuchsia : game::colorkjefiuhdskfh::kOrange);
        EXPECT_DOUBLE_EQ(badge->alpha, 1);
        // Paused in both settings, which shows the key got through even when the badge stays
        // orange.
        EXPECT_EQ(run.s().pause[0], 1);
    }
}

// A corridor wall in the player's way is gone before the player gets there;
// a solid block in its place kills.
TEST(LeftoverObjects, CorridorWallNeverStopsThePlayer) {
    // The solid block is the control: its kill within the 90 steps shows that the player does get
    // as far as x 640, so surviving O_PAREDES is not for want of distance.
    for (const char* wall : {"O_PAREDES", "O_BLOQUE_SOLIDO"}) {
        SCOPED_TRACE(wall);
        lv::Run run(lv::flatLevel("LVL_VANTOR_02", 60), {},
                    [&](eng::RoomData& room) { room.instances.push_back(placed(wall, 640, 448)); });
        run.step(90);
        EXPECT_EQ(run.w().exists<game::O_MUERTE_01>(), std::string(wall) == "O_BLOQUE_SOLIDO");
    }
}

}  // namespace
