// The `kalvorin` program itself: exit statuses and messages for good and bad
// command lines, and a headless start-up of the real game that ends in the
// main menu with a full report.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fixture_game.h"

namespace {

// Runs the built program as a child process and judges it from outside: by exit status, printed
// text, JSON report and the save files it leaves. The tests all go through runProgram, after first
// writing the input scripts and obstacles the run is to meet. Status 2 stands for a start that was
// refused, 1 for a run that went on but could not save, and 0 for success. Runs get save folders
// under the scratch folder, by --save-dir or through the environment, so the real player's slot
// stays out of it.
struct Result {
    // Stays -1 when the command could not be started or did not exit normally; no test expects
    // that value.
    int status = -1;
    std::string output;  // stdout and stderr
};

// `env` is put before the command ("NAME=VALUE ..."); a run that hangs is
// stopped, so a blocking read fails the test instead of stalling it.
Result runProgram(const std::string& args, const std::string& env = "") {
    // The shell splits this line, so paths in `args` must not contain spaces. `env` may also be a
    // command prefix such as "env -u DISPLAY", which then starts timeout. A run stopped by timeout
    // gives status 124, which no test expects.
    const std::string cmd = env + " timeout 120 " + std::string(KALVORIN_BIN_DIR) + "/src/kalvorin " + args + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    // pclose waits for the child and returns a wait status, not the exit code: on Linux, exit 2
    // arrives as 512 and WEXITSTATUS turns it back into 2.
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(Program, ExitStatusesAndMessages) {
    const std::string dir = fixture::scratchDir();
    std::ofstream(dir + "/bad.txt") << "# fine\n5 press 10 10\n6 wave 1 2\n";
    // mkfifo fails if the name already exists, so one left by an earlier run goes first. Nothing
    // ever writes to this fifo: a program that simply opened it to read would block until timeout
    // stops it.
    std::filesystem::remove(dir + "/script.fifo");
    ASSERT_EQ(::mkfifo((dir + "/script.fifo").c_str(), 0644), 0);
    const struct {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"--help", 0, "--screenshot STEP:FILE.png"},
        {"--bogus", 2, "unknown option: --bogus"},
        {"--headless --steps x", 2, "--steps: not a step count: x"},
        {"--headless --steps 5 --input " + dir + "/missing.txt", 2, "cannot read the input script"},
        {"--headless --steps 5 --input " + dir, 2, "is a folder"},
        {"--headless --steps 5 --input /dev/zero", 2, "/dev/zero: is not a regular file"},
        {"--headless --steps 5 --input " + dir + "/script.fifo", 2, "script.fifo: is not a regular file"},
        {"--headless --steps 5 --input " + dir + "/bad.txt", 2, "bad.txt: line 3: unknown event: wave"},
        {"--headless --steps 5 --room NO_SUCH_ROOM", 2, "no room named NO_SUCH_ROOM"},
    };
    // `says` needs to be only a part of the output, so the text around it may change freely.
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
    // Checked before the [0] below, because indexing a const json array past its end is undefined.
    ASSERT_TRUE(j["log"].is_array() && !j["log"].empty());
    EXPECT_EQ(j["log"][0]["kind"], "room-change");
}

TEST(Program, SameScriptAndSeedGiveTheSameRun) {
    const std::string dir = fixture::scratchDir();
    // Both events of the key press come before step 700, where the runs end.
    std::ofstream(dir + "/menu.txt") << "550 tap B_LEVELS\n640 key-down escape\n641 key-up escape\n";
    std::string reports[2];
    for (int i = 0; i < 2; ++i) {
        const std::string report = dir + "/same-" + std::to_string(i) + ".json";
        // Each run has its own save folder; with a shared one the second would start from what the
        // first had saved.
        const Result r = runProgram("--headless --steps 700 --seed 7 --input " + dir + "/menu.txt --report " + report +
                                    " --save-dir " + dir + "/same-saves-" + std::to_string(i));
        ASSERT_EQ(r.status, 0) << r.output;
        std::ifstream in(report);
        reports[i].assign(std::istreambuf_iterator<char>(in), {});
    }
    // Two missing reports would both read as empty and count as equal. The comparison is byte for
    // byte, so a report must hold nothing that differs between the runs, such as its own path.
    EXPECT_FALSE(reports[0].empty());
    EXPECT_EQ(reports[0], reports[1]);
}

// A level started by name runs as if entered from a menu: the committed
// script completes it and the game returns to the level list.
TEST(Program, RoomOptionStartsALevelAsFromAMenu) {
    const std::string dir = fixture::scratchDir();
    const std::string report = dir + "/level.json";
    // The report gives the room at the last step, so 5000 steps have to cover the whole level and
    // the way back to the list.
    const Result r =
        runProgram("--headless --steps 5000 --room N_KALVORIN_01 --input " + std::string(KALVORIN_DATA_DIR) +
                   "/levels/N_KALVORIN_01.input --report " + report + " --save-dir " + dir + "/level-saves");
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(report);
    const nlohmann::json j = nlohmann::json::parse(in);
    EXPECT_EQ(j["room"], "MENU_LVS");
    EXPECT_EQ(j["globals"]["lvlkalv"][1], 2);
}

// Gives the file's exact bytes, or an empty string if it cannot be opened.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A test start never touches the player's progress: with --room and no
// --save-dir it saves into a folder of its own, removed at the end.
TEST(Program, ARoomRunLeavesThePlayersSlotAsItWas) {
    namespace fs = std::filesystem;
    const std::string dir = fixture::scratchDir() + "/room-run";
    // An old slot would change how the first run starts, and leftovers in tmp would fail the
    // emptiness check at the end.
    fs::remove_all(dir);
    fs::create_directories(dir + "/tmp");
    // The first run gets no --save-dir, so XDG_DATA_HOME decides where its slot lies:
    // data/kalvorin, which the program has to create itself.
    const std::string env = "XDG_DATA_HOME=" + dir + "/data TMPDIR=" + dir + "/tmp";
    const std::string slot = dir + "/data/kalvorin/kalvorin.sav";
    // A normal run mutes the sound and quits, which saves it.
    std::ofstream(dir + "/mute.txt") << "550 tap O_SOUNDS_XD\n600 tap B_SALIR\n";
    Result r = runProgram("--headless --steps 700 --input " + dir + "/mute.txt", env);
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string before = fileText(slot);
    // Proves that the slot was really written; otherwise the later comparison could pass on two
    // empty strings.
    ASSERT_NE(before.find("\"sonido\": {\n   \"0\": 1.0"), std::string::npos) << before;

    std::ofstream(dir + "/quit.txt") << "120 tap B_SALIR\n";
    r = runProgram(
        "--headless --steps 300 --room MENU_PRINCIPAL --input " + dir + "/quit.txt --report " + dir + "/r.json", env);
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = nlohmann::json::parse(fileText(dir + "/r.json"));
    int saves = 0;
    // Adds 1 for each log entry that is a save with number 1; a failed save is logged with number
    // 0.
    for (const auto& e : report["log"]) saves += e["kind"] == "save" && e["number"] == 1;
    EXPECT_GE(saves, 1) << "the run did save, elsewhere";
    EXPECT_EQ(fileText(slot), before);
    EXPECT_TRUE(fs::is_empty(dir + "/tmp")) << "its own folder is removed";
}

TEST(Program, ASaveThatCannotBeWrittenIsToldOnceAndFailsTheRun) {
    namespace fs = std::filesystem;
    const std::string dir = fixture::scratchDir() + "/unwritable";
    fs::remove_all(dir);
    // Three obstacles are laid out: a folder where the slot file belongs, a plain file where a
    // parent folder is needed, and a fifo in the slot's place.
    fs::create_directories(dir + "/slot-folder/kalvorin.sav");
    std::ofstream(dir + "/a-file") << "not a folder";
    fs::create_directories(dir + "/fifo");
    ASSERT_EQ(::mkfifo((dir + "/fifo/kalvorin.sav").c_str(), 0644), 0);
    const struct {
        const char* what;
        std::string saveDir;
        const char* says;
    } cases[] = {
        {"missing folder under a file", dir + "/a-file/saves", "Not a directory"},
        {"slot is a folder", dir + "/slot-folder", "is a folder"},
        {"slot is a fifo", dir + "/fifo", "is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string report = dir + "/report.json";
        const Result r = runProgram("--headless --steps 700 --save-dir " + c.saveDir + " --report " + report);
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.saveDir + "/kalvorin.sav"), std::string::npos) << r.output;
        const auto first = r.output.find("save: slot");
        // Without this stop, npos + 1 would wrap to 0 and the second search would start again from
        // the beginning.
        ASSERT_NE(first, std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("save: slot", first + 1), std::string::npos) << "told once\n" << r.output;
        const nlohmann::json j = nlohmann::json::parse(fileText(report));
        EXPECT_EQ(j["room"], "MENU_PRINCIPAL") << "the run went on";
        ASSERT_FALSE(j["errors"].empty());
        bool failedSave = false;
        for (const auto& e : j["log"]) failedSave |= e["kind"] == "save" && e["number"] == 0;
        EXPECT_TRUE(failedSave);
        std::error_code ec;
        // With the error code, a folder that cannot be opened, as in the a-file case, gives an
        // empty loop instead of an exception. In the other two, any file without the .sav ending,
        // such as a leftover temporary, fails.
        for (const auto& e : fs::recursive_directory_iterator(c.saveDir, ec))
            EXPECT_EQ(e.path().extension(), ".sav") << e.path();
    }
}

TEST(Program, WithNoDisplayTheWindowStopsAndPointsToHeadless) {
    const std::string dir = fixture::scratchDir();
    // No --headless here, and all three variables that could lead SDL to a display or a video
    // driver are removed for the child only.
    const Result r = runProgram("--mute --steps 60 --save-dir " + dir + "/saves",
                                "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

}  // namespace
