// The `kalvorin` program itself: exit statuses and messages for good and bad
// command lines, and a headless start-up of the real game that ends in the
// main menu with a full report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fixture_game.h"

namespace {

struct Result {
    int status = -1;
    std::string output;  // stdout and stderr
};

Result runProgram(const std::string& args) {
    const std::string cmd = std::string(KALVORIN_BIN_DIR) + "/src/kalvorin " + args + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(Program, ExitStatusesAndMessages) {
    const std::string dir = fixture::scratchDir();
    std::ofstream(dir + "/bad.txt") << "# fine\n5 press 10 10\n6 wave 1 2\n";
    const struct {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"--help", 0, "--screenshot STEP:FILE.png"},
        {"--bogus", 2, "unknown option: --bogus"},
        {"--headless --steps x", 2, "--steps: not a step count: x"},
        {"--headless --steps 5 --input " + dir + "/missing.txt", 2, "cannot read the input script"},
        {"--headless --steps 5 --input " + dir + "/bad.txt", 2, "bad.txt: line 3: unknown event: wave"},
        {"--headless --steps 5 --room NO_SUCH_ROOM", 2, "no room named NO_SUCH_ROOM"},
    };
    for (const auto& c : cases) {
        const Result r = runProgram(c.args + " --save-dir " + dir + "/saves");
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(Program, HeadlessStartUpReachesTheMainMenu) {
    const std::string dir = fixture::scratchDir();
    const std::string report = dir + "/startup.json";
    const Result r = runProgram("--headless --steps 600 --report " + report + " --save-dir " + dir + "/fresh-saves");
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(report);
    const nlohmann::json j = nlohmann::json::parse(in);
    EXPECT_EQ(j["room"], "MENU_PRINCIPAL");
    EXPECT_EQ(j["step"], 600);
    EXPECT_TRUE(j["globals"].is_object() && !j["globals"].empty());
    ASSERT_TRUE(j["log"].is_array() && !j["log"].empty());
    EXPECT_EQ(j["log"][0]["kind"], "room-change");
}

TEST(Program, SameScriptAndSeedGiveTheSameRun) {
    const std::string dir = fixture::scratchDir();
    std::ofstream(dir + "/menu.txt") << "550 tap B_LEVELS\n640 key-down escape\n641 key-up escape\n";
    std::string reports[2];
    for (int i = 0; i < 2; ++i) {
        const std::string report = dir + "/same-" + std::to_string(i) + ".json";
        const Result r = runProgram("--headless --steps 700 --seed 7 --input " + dir + "/menu.txt --report " + report +
                                    " --save-dir " + dir + "/same-saves-" + std::to_string(i));
        ASSERT_EQ(r.status, 0) << r.output;
        std::ifstream in(report);
        reports[i].assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_FALSE(reports[0].empty());
    EXPECT_EQ(reports[0], reports[1]);
}

// A level started by name runs as if entered from a menu: the committed
// script completes it and the game returns to the level list.
TEST(Program, RoomOptionStartsALevelAsFromAMenu) {
    const std::string dir = fixture::scratchDir();
    const std::string report = dir + "/level.json";
    const Result r =
        runProgram("--headless --steps 5000 --room N_KALVORIN_01 --input " + std::string(KALVORIN_DATA_DIR) +
                   "/levels/N_KALVORIN_01.input --report " + report + " --save-dir " + dir + "/level-saves");
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(report);
    const nlohmann::json j = nlohmann::json::parse(in);
    EXPECT_EQ(j["room"], "MENU_LVS");
    EXPECT_EQ(j["globals"]["lvlkalv"][1], 2);
}

}  // namespace
