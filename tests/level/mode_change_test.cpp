// The mode table through its two users, the mode portals and the teleport
// column, row by row for every mode the game has so far: a row whose mode is
// not built yet is skipped here and refused by the level check.
#include <gtest/gtest.h>

#include "core/named_types.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/O_TELEPORT_SALIDA.h"
#include "level/TELEPORT_SYSTEM.h"
#include "level/level_fixture.h"
#include "level/mode_table.h"

namespace {

using game::kModeTable;
using game::ModeRow;

// A standing level (speed code 0) whose cube is in mid-air, settled.
lv::Run standingLevel() {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 40), [](game::GameState& s) { s.velocidad = 0; });
    run.s().velocidad = 0;
    run.step(3);
    return run;
}

game::O_PLAYER_CONTROL* player(eng::World& w) {
    return static_cast<game::O_PLAYER_CONTROL*>(w.find(eng::typeOf<game::O_PLAYER_CONTROL>()));
}

TEST(ModeChange, EachBuiltModeStartsNormalSizedKeepsTheRunStateHasOneSetOfLayersAndRunsItsEndStep) {
    for (const ModeRow& row : kModeTable) {
        SCOPED_TRACE(std::string(row.portal));
        lv::Run run = standingLevel();  // registers the types first
        const eng::TypeId target = game::modeType(row);
        if (target == eng::kNoType) continue;
        eng::World& w = run.w();
        game::O_PLAYER_CONTROL* old = player(w);
        game::createNamed(w, "O_PORTAL_TAMANO_MINI", old->x - 32, old->y - 96);
        run.step();
        ASSERT_DOUBLE_EQ(old->tamano, 0.25);
        run.s().gravedad = -1;
        run.s().dimension = 1;
        run.s().modo[0] = 2;
        game::createNamed(w, std::string(row.portal), old->x - 32, old->y - 96);
        const eng::InstanceId oldId = old->id();
        run.step();
        game::O_PLAYER_CONTROL* now = player(w);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(w.count(eng::typeOf<game::O_PLAYER_CONTROL>()), 1);
        EXPECT_EQ(now->type(), target);
        EXPECT_NE(now->id(), oldId);
        EXPECT_DOUBLE_EQ(now->tamano, 0.5);
        // The UFO's end step and the spider's create scale the mask by the
        // mask table; the others' end step (or create) by the size.
        const bool maskTable = row.code == game::ModeCode::Ufo || row.code == game::ModeCode::Spider;
        EXPECT_DOUBLE_EQ(now->xscale, maskTable ? 0.45 : 0.5) << "its end step ran in the step it was made";
        EXPECT_EQ(run.s().play, static_cast<int>(row.code));
        EXPECT_EQ(run.s().gravedad, -1);
        EXPECT_EQ(run.s().dimension, 1);
        EXPECT_EQ(run.s().modo[0], 2);
        for (const char* layer : {"O_CUBE_PRIMARIO", "O_CUBE_SECUNDARIO"}) {
            EXPECT_LE(w.count(game::typeNamed(layer)), 1) << layer;
        }
    }
}

TEST(ModeChange, APortalToAModeNotBuiltYetDoesNothing) {
    for (const ModeRow& row : kModeTable) {
        SCOPED_TRACE(std::string(row.portal));
        lv::Run run = standingLevel();
        if (game::modeType(row) != eng::kNoType) continue;
        eng::World& w = run.w();
        game::O_PLAYER_CONTROL* p = player(w);
        game::createNamed(w, std::string(row.portal), p->x - 32, p->y - 96);
        run.step();
        ASSERT_NE(player(w), nullptr);
        EXPECT_EQ(eng::TypeRegistry::global().info(player(w)->type()).name, "P_BALL_NORMAL");
        EXPECT_EQ(player(w), p);
        EXPECT_EQ(run.s().play, static_cast<int>(game::ModeCode::Cube));
    }
}

TEST(Teleport, AnEntranceAt300WithItsExitAbove100GivesTheSameModeLeftOfTheExit) {
    for (const ModeRow& row : kModeTable) {
        SCOPED_TRACE(std::string(row.mode));
        lv::Run run = standingLevel();
        const eng::TypeId mode = game::modeType(row);
        if (!row.teleports || mode == eng::kNoType) continue;
        eng::World& w = run.w();
        game::destroyAllNamed(w, {"P_BALL_NORMAL"});
        // The runner too: the modes that follow it stay on the entrance.
        game::findNamed(w, "object294")->x = 600;
        eng::Instance* m = w.create(mode, 600, 300);
        m->gravity = 0;
        // The entrance's and the exit's masks straddle x 600.
        game::createNamed(w, "O_TELEPORT_ENTRADA", 568, 300 - 96);
        eng::Instance* exit = game::createNamed(w, "O_TELEPORT_SALIDA", 568, 100 - 96);
        exit->y = 100;
        run.step();
        EXPECT_FALSE(w.exists(eng::typeOf<game::O_PLAYER_CONTROL>())) << "between entrance and exit no mode exists";
        EXPECT_EQ(run.s().telep, static_cast<int>(row.code));
        run.step();
        eng::Instance* back = w.find(mode);
        ASSERT_NE(back, nullptr);
        // Made 50 px left of the exit; all but the cube, the ship and the
        // modes on the parent's create (beat, rei, meteor, star) take the
        // runner's x in their create.
        using game::ModeCode;
        const bool runnerXAtCreate = row.code != ModeCode::Cube && row.code != ModeCode::Ship &&
                                     row.code != ModeCode::Beat && row.code != ModeCode::Rei &&
                                     row.code != ModeCode::Meteor && row.code != ModeCode::Star;
        EXPECT_DOUBLE_EQ(back->x, runnerXAtCreate ? 600 : 568 - 50);
        EXPECT_DOUBLE_EQ(back->y, 100);
        EXPECT_FALSE(w.exists<game::TELEPORT_SYSTEM>());
    }
}

TEST(Teleport, TheColumnStaysAndMakesNothingWithoutATeleportRowOrWithACulledExit) {
    struct Case {
        const char* name;
        int telep;
        bool culledExit;
    };
    for (const Case& c : {Case{"telep 0", 0, false}, Case{"telep 14", 14, false}, Case{"culled exit", 1, true}}) {
        SCOPED_TRACE(c.name);
        lv::Run run = standingLevel();
        eng::World& w = run.w();
        game::destroyAllNamed(w, {"P_BALL_NORMAL"});
        run.s().telep = c.telep;
        // A culled exit lies above the view, where the runner never wakes it.
        eng::Instance* exit = game::createNamed(w, "O_TELEPORT_SALIDA", 568, c.culledExit ? -400 : 100);
        if (c.culledExit) w.deactivateRegion(500, -400, 200, 300, nullptr);
        w.create<game::TELEPORT_SYSTEM>(600, 300);
        run.step(3);
        EXPECT_TRUE(w.exists<game::TELEPORT_SYSTEM>());
        EXPECT_FALSE(w.exists(eng::typeOf<game::O_PLAYER_CONTROL>()));
        EXPECT_NE(w.getEvenInactive(exit->id()), nullptr);
    }
}

TEST(LevelChecks, APortalToAMissingModeAndAnEntranceWithoutAnExitInItsColumnAreRefused) {
    const std::string legend =
        std::string(lv::kLegend) + "E O_TELEPORT_ENTRADA\nS O_TELEPORT_SALIDA\nD O_PORTAL_DRAGON\n";
    auto parse = [&](const std::string& row5, const std::string& row7) {
        std::string text = "room LVL_VANTOR_01\n" + legend + "section a\n##########\n..........\n..........\n";
        text += "..........\n" + row5 + "\n..........\n" + row7 + "\n..R.......\n##########\n";
        return game::parseLevel(text, "t.lvl");
    };
    lv::Run registered = standingLevel();
    EXPECT_TRUE(parse("......S...", "......E...").room.has_value());
    game::LevelParse noExit = parse("..........", "......E...");
    ASSERT_EQ(noExit.errors.size(), 1u);
    EXPECT_NE(noExit.errors[0].find(":7: no teleport exit"), std::string::npos) << noExit.errors[0];
    EXPECT_FALSE(parse(".......S..", "......E...").room.has_value()) << "an exit one column over is never met";
    game::LevelParse dragon = parse("..........", "....D.....");
    if (game::typeNamed("P_DRAGON_NORMAL") == eng::kNoType) {
        ASSERT_EQ(dragon.errors.size(), 1u);
        EXPECT_NE(dragon.errors[0].find(":5: O_PORTAL_DRAGON leads to P_DRAGON_NORMAL"), std::string::npos)
            << dragon.errors[0];
    }
}

}  // namespace
