// The music objects by sound number, the freeze object and the level cover.
#include <gtest/gtest.h>

#include "core/Carga_Especial.h"
#include "core/OPEN.h"
#include "core/O_CARGA_XD.h"
#include "core/O_MUSICA_KALVORIN.h"
#include "core/O_MUSICA_VAOULT.h"
#include "core/game_run.h"
#include "core/sound_numbers.h"

namespace game::testing {
namespace {

// Sound numbers of the requests of `kind` from log entry `from` on.
std::vector<int> requested(const GameRun& run, eng::RequestKind kind, std::size_t from) {
    std::vector<int> out;
    const eng::RequestLog& log = run.world.log();
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].kind == kind) out.push_back(static_cast<int>(log[i].number));
    }
    return out;
}

TEST(LevelMusic, PlaysTheTrackOfTheTableOnceAndGoes) {
    const struct {
        eng::Value musicakalvorin;
        int sound;  // -1: nothing plays
    } cases[] = {
        {1, kCancion_01},    {4, kCancion_04}, {6, kCancion_06}, {7, kCancion_07}, {8, ksound14},      {9, kCancion_09},
        {10, kSOUND_MUERTE}, {0, -1},          {11, -1},         {2.5, -1},        {eng::Value(), -1},
    };
    GameRun run;
    run.toMainMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.musicakalvorin.real());
        run.state().musicakalvorin = c.musicakalvorin;
        run.world.loopSound(kVAULT);
        run.world.playSound(kCancion_02);
        run.world.playSound(kCancion_04);
        const std::size_t from = run.world.log().size();
        run.world.create<O_MUSICA_KALVORIN>(0, 0);
        EXPECT_EQ(run.world.count<O_MUSICA_KALVORIN>(), 0);
        const std::vector<int> p = requested(run, eng::RequestKind::SoundPlay, from);
        if (c.sound < 0) {
            EXPECT_TRUE(p.empty());
        } else {
            EXPECT_EQ(p, std::vector<int>{c.sound});
        }
        // The vault music and every other track were stopped; a track that
        // played already starts again from its beginning.
        for (int n = kVAULT; n <= kLastTrack; ++n) {
            if (n == kSOUND_MUERTE || n == kPRACTICE || n == 3) continue;
            EXPECT_EQ(run.world.isSoundPlaying(n), n == c.sound) << n;
        }
    }
}

TEST(LevelMusic, MutedItPlaysNothingAndLeavesAtTheRoomStart) {
    GameRun run;
    run.toMainMenu();
    run.state().sonido = 1;
    run.state().musicakalvorin = 1;
    const std::int64_t from = run.world.stepCount();
    run.world.create<O_MUSICA_KALVORIN>(0, 0);
    EXPECT_EQ(run.world.count<O_MUSICA_KALVORIN>(), 1);  // idle until its room starts
    run.step(3);
    EXPECT_EQ(run.countRequests(eng::RequestKind::SoundPlay, from), 0);
    EXPECT_FALSE(run.world.isSoundPlaying(kCancion_01));
}

TEST(VaultMusic, LoopsTheVaultTuneAndSilencesTheMenuTune) {
    GameRun run;
    run.toMainMenu();
    ASSERT_TRUE(run.world.isSoundPlaying(kMenu_SC));
    const std::int64_t from = run.world.stepCount();
    run.enter("MENU_VAULT_KALVR");
    run.step();
    EXPECT_EQ(run.countRequests(eng::RequestKind::SoundLoop, from, kVAULT), 1);
    EXPECT_TRUE(run.world.isSoundPlaying(kVAULT));
    EXPECT_FALSE(run.world.isSoundPlaying(kMenu_SC));
    run.step(30);
    EXPECT_EQ(run.countRequests(eng::RequestKind::SoundLoop, from, kVAULT), 1);
}

TEST(Freeze, EndsTheOpeningAtOnceAndHaltsTheRoom) {
    GameRun run;
    ASSERT_GE(run.stepUntilRoom("MENU_PRINCIPAL"), 0);
    ASSERT_TRUE(run.state().mensajes == 1);
    ASSERT_EQ(run.world.count<OPEN>(), 1);
    run.world.create<O_CARGA_XD>(512, 287);
    run.state().velocidad = 3;
    // A death object would restart the room: the freeze removes it.
    const eng::TypeId death = eng::TypeRegistry::global().byName("O_MUERTE_01");
    ASSERT_NE(death, eng::kNoType);
    run.world.create(death, 100, 100);
    run.step();
    EXPECT_EQ(run.world.find(death), nullptr);
    EXPECT_TRUE(run.state().mensajes == 0);
    EXPECT_EQ(run.world.count<OPEN>(), 0);
    EXPECT_TRUE(run.state().velocidad == 0);
    EXPECT_GE(run.countRequests(eng::RequestKind::SoundStop, run.world.stepCount() - 1, kMenu_SC), 1);
}

TEST(LevelCover, StaysUntilThePlayerHasSpawned) {
    GameRun run;
    run.toMainMenu();
    run.world.create<Carga_Especial>(0, 0);
    run.step(5);
    EXPECT_EQ(run.world.count<Carga_Especial>(), 1);  // ya is 0 in the menus
    run.state().ya = 1;
    run.step();
    EXPECT_EQ(run.world.count<Carga_Especial>(), 0);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// A level room whose creation code makes the level music, as the secret
// area's rooms do, entered muted.
TEST(LevelMusic, MutedEntryLeavesNoMusicObjectBehind) {
    auto def = std::make_shared<eng::GameDefinition>();
    registerCore(*def);
    for (const char* name : {"Valores", "N_CAARGA", "MUTED_LEVEL"}) {  // the core's rooms
        eng::RoomData room;
        room.name = name;
        def->addRoom(room);
    }
    def->setCreationCode("MUTED_LEVEL", [](eng::World& w) {
        gs(w).sonido = 1;
        gs(w).musicakalvorin = 1;
        w.create<O_MUSICA_KALVORIN>(0, 0);
    });
    def->setRoomOrder({"MUTED_LEVEL", "Valores", "N_CAARGA"});
    def->validate();
    ASSERT_TRUE(def->errors().empty()) << def->errors().front();

    eng::World w(def, 1);
    w.start();
    w.step();
    EXPECT_EQ(w.count<O_MUSICA_KALVORIN>(), 0);
    for (const eng::Request& r : w.log()) {
        EXPECT_NE(r.kind, eng::RequestKind::SoundPlay);
        EXPECT_NE(r.kind, eng::RequestKind::SoundLoop);
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(MenuMusic, StartsTheTuneAgainInTheStepItEnds) {
    GameRun run;
    run.toMainMenu();
    ASSERT_EQ(run.countRequests(eng::RequestKind::SoundPlay, 0, kMenu_SC), 1);
    // Played once, not looped: the tune must end, then start again at once.
    int steps = 0;
    while (run.countRequests(eng::RequestKind::SoundPlay, 0, kMenu_SC) < 2 && steps < 150 * 60) {
        run.step();
        ++steps;
        ASSERT_TRUE(run.world.isSoundPlaying(kMenu_SC)) << "silent after step " << steps;
    }
    EXPECT_EQ(run.countRequests(eng::RequestKind::SoundPlay, 0, kMenu_SC), 2);
    EXPECT_EQ(run.countRequests(eng::RequestKind::SoundLoop, 0, kMenu_SC), 0);
}

}  // namespace
}  // namespace game::testing
