// The shipped program, headless, driven through the menus by an input script
// of taps and keys, as a player's clicks would drive it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct Visit {
    std::int64_t step;
    std::string room;
};

TEST(ScriptedRun, TapsAndKeysLeadThroughTheMenusAndQuitWritesTheSlot) {
    // Named by process, so two test runs on one machine never share the folder.
    const fs::path dir = fs::temp_directory_path() / ("kalvorin-menus-scripted-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    {
        std::ofstream script(dir / "input.txt");
        // Generous gaps: the main menu is up well before step 200 (splash and
        // loading bar under two seconds each).
        script << "200 tap O_SOUNDS_XD\n"
                  "210 tap B_LEVELS\n"        // level list 15 steps after the release
                  "270 key-down backspace\n"  // hub back button acts on the press
                  "271 key-up backspace\n"
                  "330 tap B_ICONOS\n"
                  "390 tap B_ATRAS_PRINCIPAL\n"
                  "450 tap B_SALIR\n";
    }
    const std::string cmd = std::string(KALVORIN_BIN_DIR) + "/src/kalvorin --headless --steps 700" + " --save-dir " +
                            (dir / "save").string() + " --input " + (dir / "input.txt").string() + " --report " +
                            (dir / "report.json").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    std::ifstream in(dir / "report.json");
    const nlohmann::json report = nlohmann::json::parse(in);
    std::vector<std::string> rooms;
    for (const auto& e : report["log"]) {
        if (e["kind"] == "room-change") rooms.push_back(e["text"]);
    }
    const std::vector<std::string> expected{"Valores",        "N_CAARGA",       "MENU_PRINCIPAL", "MENU_LVS",
                                            "MENU_PRINCIPAL", "MENU_ICONOS_01", "MENU_PRINCIPAL"};
    EXPECT_EQ(rooms, expected);
    EXPECT_EQ(report["globals"]["sonido"][0], 1.0);
    EXPECT_LT(report["step"].get<int>(), 699);  // the quit button ended the run
    EXPECT_TRUE(fs::exists(dir / "save" / "kalvorin.sav"));
    fs::remove_all(dir);
}

}  // namespace
