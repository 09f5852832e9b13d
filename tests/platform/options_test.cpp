// The command line: every option read, and bad command lines refused with a
// message before anything runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/options.h"

namespace {

using platform::parseCommandLine;

// Feeds argument lists straight to parseCommandLine and checks the two halves of its result: an
// error text, empty on success, and the options read. Tests of good command lines assert the empty
// error before they look at the options. The last test checks the default save folder instead, and
// for that it changes the environment of the whole test process.
TEST(CommandLine, ReadsEveryOption) {
    const auto r = parseCommandLine({"--headless", "--steps",        "600",     "--seed",       "42",
                                     "--save-dir", "/tmp/s",         "--input", "in.txt",       "--report",
                                     "r.json",     "--screenshot",   "1:a.png", "--screenshot", "600:dir/b.png",
                                     "--room",     "MENU_PRINCIPAL", "--mute",  "--fullscreen", "--dev"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.steps, 600);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.inputFile, "in.txt");
    EXPECT_EQ(o.reportFile, "r.json");
    ASSERT_EQ(o.screenshots.size(), 2u);
    // A repeated --screenshot adds an entry instead of replacing the first. Step 600 with --steps
    // 600 is accepted: the last step can still be pictured, while 11 with --steps 10 is refused
    // below.
    EXPECT_EQ(o.screenshots[1].step, 600);
    EXPECT_EQ(o.screenshots[1].file, "dir/b.png");
    EXPECT_EQ(o.room, "MENU_PRINCIPAL");
    EXPECT_TRUE(o.mute && o.fullscreen && o.dev);
    EXPECT_FALSE(o.help);
}

TEST(CommandLine, DefaultsRunAWindowForever) {
    const auto r = parseCommandLine({});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    // An empty optional means no limit was given, which a count of 0 could not tell apart.
    EXPECT_FALSE(r.options.steps.has_value());
    EXPECT_EQ(r.options.seed, 0u);
}

TEST(CommandLine, RefusesBadCommandLines) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frobnicate"}, "unknown option: --frobnicate (see --help)"},
        {{"--steps"}, "--steps needs a number"},
        {{"--steps", "ten"}, "--steps: not a step count: ten"},
        {{"--steps", "-5"}, "--steps: not a step count: -5"},
        {{"--seed", "1x"}, "--seed: not a seed: 1x"},
        {{"--room"}, "--room needs a room name"},
        {{"--screenshot", "a.png"}, "--screenshot: expected STEP:FILE.png, got a.png"},
        {{"--screenshot", "3:a.jpg"}, "--screenshot: the file must end in .png: 3:a.jpg"},
        {{"--screenshot", "0:a.png"}, "--screenshot: expected STEP:FILE.png, got 0:a.png"},
        {{"--screenshot", "11:a.png", "--steps", "10"}, "--screenshot at step 11 is never reached with --steps 10"},
    };
    // The whole message is compared, so rewording one in the parser means changing its row here.
    for (const auto& c : cases) EXPECT_EQ(parseCommandLine(c.args).error, c.error) << c.args[0];
}

TEST(CommandLine, SaveFolderFollowsXdg) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv or unsetenv has
    // run.
    const std::string keep = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(platform::defaultSaveDir(), "/data/home/kalvorin");
    unsetenv("XDG_DATA_HOME");
    // Makes sure HOME is set, since building a std::string from a null getenv result below would
    // be undefined.
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(platform::defaultSaveDir(), std::string(std::getenv("HOME")) + "/.local/share/kalvorin");
    // A variable that was not set at the start simply stays unset.
    if (oldXdg) setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

}  // namespace
