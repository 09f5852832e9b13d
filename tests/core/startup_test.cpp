// Start-up on the real rooms: defaults, the splash and loading times, the
// saved slot across two runs, bad slots, and quitting with the slot written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/O_MUSICA_MENUS.h"
#include "core/game_run.h"
#include "core/sound_numbers.h"
#include "menus/B_LEVELS.h"
#include "menus/B_SALIR.h"
#include "menus/O_SCREEN.h"
#include "menus/O_SOUNDS_XD.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

struct Expected {
    const char* name;
    int first, last;   // index range, inclusive
    eng::Value value;  // unset: the global must stay unset
};

// Column R and B together, with the loading room's and main menu's own
// values on top, as a first start shows them in the main menu.
const Expected kFirstStart[] = {
    {"juego", 0, 0, 2},
    {"dimension", 0, 0, 0},
    {"velocidad", 0, 0, 0.25},
    {"gravedad", 0, 0, 1},
    {"modo", 0, 1, 0},
    {"play", 0, 0, 1},
    {"infinito", 0, 0, 0},
    {"zoom", 0, 0, 0},
    {"color", 0, 0, 0},
    {"color", 1, 1, 2},
    {"color", 2, 2, 6},
    {"flip", 0, 0, 0},
    {"xxx", 0, 0, 1},
    {"cuadros", 0, 0, 60},
    {"teni", 0, 0, 0},
    {"xang", 0, 0, 0},
    {"vuela", 0, 0, 0},
    {"nivelgg", 1, 1, 1},
    {"nivelgg", 2, 64, 0},
    {"lvlkalv", 1, 6, 1},
    {"lvlkalv", 7, 9, 0},
    {"melopase", 0, 0, 0},
    {"puerta", 0, 0, 0},
    {"cuadrado", 0, 0, 1},
    {"navesp", 0, 0, 0},
    {"bolitag", 0, 0, 0},
    {"ufitocx", 0, 0, 0},
    {"wavexd", 0, 0, 0},
    {"robotico", 0, 0, 1},
    {"spidersxd", 0, 0, 1},
    {"swingsxd", 0, 0, 0},
    {"voider", 0, 0, 1},
    {"deathxd", 0, 0, 1},
    {"selector", 0, 0, 1},
    {"iconosec", 0, 0, 0},
    {"seleccion", 0, 0, 1},
    {"colorsitosxd", 1, 1, 1},
    {"vtrskarn", 0, 0, 1},
    {"nivanto", 0, 0, 1},
    {"nembrskarn", 0, 0, 1},
    {"ninembr", 0, 0, 1},
    {"nizenv", 0, 0, 1},
    {"nitd", 0, 0, 1},
    {"sonido", 0, 0, 0},
    {"pobre", 0, 0, 0},
    {"mensajes", 0, 0, 0},
    {"anuncios", 0, 0, 0},
    {"save", 0, 0, 0},
    {"practixd", 0, 0, 0},
    {"ya", 0, 0, 0},
    {"rooms", 0, 0, "MENU_PRINCIPAL"},
    {"fondo", 0, 0, 1},
    {"nivel", 0, 0, 0},
    {"nivel", 1, 1, 1},
    {"particlexd", 0, 0, 1},
    {"zicono", 0, 0, 0},
    {"xicono", 0, 0, 0},
    {"naving", 0, 0, 0},
    {"contador", 0, 0, 0},
    {"nivelmira", 0, 0, 1},
    {"nivelentra", 0, 0, 1000},
    {"player", 5, 5, 1},
    {"levelxd", 0, 0, 1},
    {"full", 1, 1, 1},
    {"low", 1, 1, 0},
    {"nlvl", 1, 20, 0},
    {"niveldemo", 1, 5, 1},
    {"cuadradobloqueado", 1, 9, 0},
    {"navebloq", 1, 9, 0},
    {"bolitabloq", 1, 9, 0},
    {"ufitobloq", 1, 9, 0},
    {"wavebloq", 1, 9, 0},
    {"robotbloq", 1, 9, 0},
    {"spiderbloq", 1, 9, 0},
    {"swingbloq", 1, 9, 0},
    {"partcubloq", 1, 9, 0},
    {"deathbloq", 1, 9, 0},
    {"xd", 0, 0, 0},
    {"slow", 0, 0, 0},
    {"carga", 0, 0, 0},
    {"bannerId", 0, 0, ""},
    {"useTestAds", 0, 0, 0},
    {"bottomRight", 0, 0, 0},
    {"interLoading", 0, 0, 0},
    // Values without a start value stay unset.
    {"musicakalvorin", 0, 0, {}},
    {"fondoanimado", 0, 0, {}},
    {"textkelo", 0, 0, {}},
    {"angle", 0, 0, {}},
    {"rotacion", 0, 0, {}},
    {"pause", 0, 0, {}},
    {"telep", 0, 0, {}},
    {"modo", 2, 2, {}},
    {"nivelgg", 0, 0, {}},
    {"lvlkalv", 0, 0, {}},
};

void expectFirstStartValues(GameState& s) {
    for (const Expected& e : kFirstStart) {
        eng::ValueArray* g = globalByName(s, e.name);
        ASSERT_NE(g, nullptr) << e.name;
        for (int i = e.first; i <= e.last; ++i) {
            const eng::Value& v = (*g)[i];
            EXPECT_TRUE(v == e.value) << e.name << "[" << i << "] = " << v.real() << " / '" << v.text() << "'";
        }
    }
}

TEST(FirstStart, ReachesTheMainMenuWithEveryStartValue) {
    const auto& errors = realGame()->errors();
    ASSERT_TRUE(errors.empty()) << "the game refuses to start: " << errors.front();
    GameRun run;
    ASSERT_EQ(run.room(), "Valores");
    const int splash = run.stepUntilRoom("N_CAARGA");
    const int loading = run.stepUntilRoom("MENU_PRINCIPAL");
    ASSERT_GT(splash, 0);
    ASSERT_GT(loading, 0);
    // A player sees both at every start: each well under two seconds.
    EXPECT_LT(splash, 90);
    EXPECT_LT(loading, 90);
    ASSERT_GE(run.stepUntilUnlocked(), 0);
    run.step(2);

    expectFirstStartValues(run.state());

    EXPECT_EQ(run.countRequests(eng::RequestKind::AdInit), 1);
    EXPECT_GE(run.countRequests(eng::RequestKind::SoundPlay, 0, kMenu_SC), 1);
    EXPECT_TRUE(run.world.isSoundPlaying(kMenu_SC));
    EXPECT_EQ(run.world.count<O_MUSICA_MENUS>(), 1);
    // The main menu holds the save trigger: the slot now exists.
    auto* mem = static_cast<eng::MemorySaveStore*>(run.store.get());
    EXPECT_EQ(mem->slots.count("kalvorin"), 1u);
}

TEST(FirstStart, LoadingRoomRunsAtSpeedZeroFromTheBarsFirstStep) {
    GameRun run;
    ASSERT_GE(run.stepUntilRoom("N_CAARGA"), 0);
    EXPECT_TRUE(run.state().velocidad == 0.25);  // the room's own code
    EXPECT_TRUE(run.state().rooms[0] == "N_CAARGA");
    run.step();
    EXPECT_TRUE(run.state().velocidad == 0);
    EXPECT_TRUE(run.state().dimension == 0);
}

// A fresh save folder per test and process (two suites may run at once on one
// machine), removed afterwards.
class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            fs::temp_directory_path() / ("kalvorin-core-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::shared_ptr<eng::FolderSaveStore> store() { return std::make_shared<eng::FolderSaveStore>(dir.string()); }
    fs::path dir;
};

TEST_F(SaveFolder, AnEmptyFolderGivesTheStartValuesAndThenHoldsTheSlot) {
    GameRun run(store());
    run.toMainMenu();
    run.step(2);
    expectFirstStartValues(run.state());
    EXPECT_TRUE(fs::exists(store()->pathOf("kalvorin")));
}

TEST_F(SaveFolder, SecondRunRestoresSettingsAndProgressOverTheBootDefaults) {
    {
        GameRun first(store());
        first.toMainMenu();
        first.tap<O_SOUNDS_XD>();
        first.tap<O_SCREEN>();
        // As a completed level and the vault's code would leave them.
        first.state().lvlkalv[3] = 2;
        first.state().puerta = 1;
        first.state().cuadrado = 17;
        ASSERT_GE(first.stepUntilUnlocked(), 0);
        first.tap<B_LEVELS>();
        ASSERT_GE(first.stepUntilRoom("MENU_LVS", 40), 0);  // holds the save trigger
    }
    GameRun second(store());
    second.toMainMenu();
    GameState& s = second.state();
    EXPECT_TRUE(s.sonido == 1);
    EXPECT_TRUE(s.pobre == 1);
    // Column B values: the load ran after the boot defaults, at the step's end.
    EXPECT_TRUE(s.lvlkalv[3] == 2);
    EXPECT_TRUE(s.lvlkalv[1] == 1);
    EXPECT_TRUE(s.puerta == 1);
    EXPECT_TRUE(s.cuadrado == 17);
    // The loading room's own values still apply after the load.
    EXPECT_TRUE(s.juego == 2);
    EXPECT_TRUE(s.rooms[0] == "MENU_PRINCIPAL");
    // The saved lock was cleared by the openings.
    EXPECT_TRUE(s.mensajes == 0);
    // Muted from the start: the menu tune never played.
    EXPECT_EQ(second.countRequests(eng::RequestKind::SoundPlay, 0, kMenu_SC), 0);
}

TEST_F(SaveFolder, QuittingWritesTheSlotSoALaterChoiceIsKept) {
    const struct {
        const char* how;
        void (*quit)(GameRun&);
    } ways[] = {
        {"quit button", [](GameRun& r) { r.tap<B_SALIR>(); }},
        {"window closed",
         [](GameRun& r) {
             eng::InputEvent e;
             e.kind = eng::InputEventKind::Quit;
             r.world.queueInput(e);
             r.step();
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            GameRun first(store());
            first.toMainMenu();
            first.tap<O_SOUNDS_XD>();  // muted after the main menu's save trigger ran
            const std::int64_t from = first.world.stepCount();
            w.quit(first);
            EXPECT_TRUE(first.world.quitRequested());
            EXPECT_EQ(first.countRequests(eng::RequestKind::Save, from), 1);
        }
        GameRun second(store());
        second.toMainMenu();
        EXPECT_TRUE(second.state().sonido == 1);
    }
}

TEST_F(SaveFolder, QuittingDuringTheSplashKeepsTheSavedProgress) {
    {
        GameRun first(store());
        first.toMainMenu();
        first.state().lvlkalv[2] = 2;
        first.enter("MENU_ICONOS_01");  // holds the save trigger
    }
    {
        GameRun early(store());
        early.step();
        early.world.quit();  // before the saved slot was restored
        early.step();
    }
    GameRun third(store());
    third.toMainMenu();
    EXPECT_TRUE(third.state().lvlkalv[2] == 2);
}

std::string goodSlot() {
    GameRun run;
    run.toMainMenu();
    return static_cast<eng::MemorySaveStore*>(run.store.get())->slots.at("kalvorin");
}

TEST_F(SaveFolder, BadSlotsStartWithTheFirstStartDefaultsAndAreKept) {
    const std::string good = goodSlot();
    std::string future = good;
    const auto at = future.find("\"version\"");
    ASSERT_NE(at, std::string::npos) << "the slot names its format version";
    future.replace(at, std::string("\"version\"").size(), "\"version\":999,\"old_version\"");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff{{[", 15)},
        {"future version", future},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto folder = store();
        { std::ofstream(folder->pathOf("kalvorin"), std::ios::binary) << c.text; }

        GameRun run(folder);
        run.toMainMenu();
        expectFirstStartValues(run.state());
        int kept = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().filename().string().rfind("kalvorin.bad", 0) == 0) {
                ++kept;
                std::ifstream in(e.path(), std::ios::binary);
                std::stringstream ss;
                ss << in.rdbuf();
                EXPECT_EQ(ss.str(), c.text);
            }
        }
        EXPECT_EQ(kept, 1);
    }
}

}  // namespace
}  // namespace game::testing
