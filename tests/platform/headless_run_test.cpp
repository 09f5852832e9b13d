// Headless runs of the fixture game driven by input scripts: a one-step tap
// through a zoomed, turned view acts on the right button; two fingers with
// one lifted; errors that stop a run; and the report's contents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fixture_game.h"
#include "platform/run_session.h"

namespace {

using nlohmann::json;
using platform::Exit;

class HeadlessRun : public ::testing::Test {
protected:
    std::string file(const std::string& name, const std::string& text = "") {
        const std::string path = fixture::scratchDir() + "/" + name;
        if (!text.empty()) std::ofstream(path) << text;
        return path;
    }
    // Runs the fixture game headless and reads its report.
    Exit run(const std::string& room, const std::string& script, std::int64_t steps, json& report) {
        platform::Options o;
        o.headless = true;
        o.room = room;
        o.steps = steps;
        o.saveDir = file("saves");
        o.reportFile = file("report-" + room + ".json");
        std::filesystem::remove(o.reportFile);
        if (!script.empty()) o.inputFile = file("script-" + room + ".txt", script);
        const Exit status = platform::runHeadless(o, fixture::definition());
        std::ifstream in(o.reportFile);
        if (in) report = json::parse(in);
        return status;
    }
};

TEST_F(HeadlessRun, OneStepTapPressesTheButtonAsDrawn) {
    json r;
    ASSERT_EQ(run("FX_BUTTONS", "3 tap FxButton\n", 8, r), Exit::Ok);
    EXPECT_EQ(r["globals"]["pulsado"], json::array({1.0}));
    EXPECT_EQ(r["globals"]["senuelo"].size(), 0u) << "the tap landed on the decoy beside the button";
    EXPECT_EQ(r["room"], "FX_BUTTONS");
    EXPECT_EQ(r["step"], 8);
}

TEST_F(HeadlessRun, TwoFingersOneLiftedIsHeldAndReleasedInOneStep) {
    json r;
    ASSERT_EQ(run("FX_TOUCH",
                  "1 touch-down 0 100 100\n"
                  "2 touch-down 3 600 300\n"
                  "4 touch-up 3\n"
                  "6 touch-up 0\n"
                  "7 rpress 50 50\n"
                  "8 rrelease 50 50\n",
                  8, r),
              Exit::Ok);
    // Index k is step k (from 1): held from the first finger's step until the
    // last lift; released in the step each finger lifted, with the other
    // finger still held in step 4.
    const json held = json::array({nullptr, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0});
    const json released = json::array({nullptr, 0.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0.0});
    EXPECT_EQ(r["globals"]["sostenido"], held);
    EXPECT_EQ(r["globals"]["soltado"], released);
    // The right mouse button is button 2 alone.
    EXPECT_EQ(r["globals"]["derecho"], json::array({nullptr, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0}));
}

// The headless clock reads what the script's fps lines set, from their step on.
TEST_F(HeadlessRun, ScriptSetsTheRealFrameRate) {
    json r;
    ASSERT_EQ(run("FX_TOUCH", "3 fps 42.5\n5 fps 900\n", 6, r), Exit::Ok);
    EXPECT_EQ(r["globals"]["ritmo"], json::array({nullptr, 60.0, 60.0, 42.5, 42.5, 900.0, 900.0}));
}

TEST_F(HeadlessRun, ReportHoldsCountsAndTheLog) {
    json r;
    ASSERT_EQ(run("FX_BUTTONS", "1 tap FxDecoy\n2 quit\n", 100, r), Exit::Ok);
    EXPECT_EQ(r["step"], 2) << "quit ends the run after its step";
    EXPECT_EQ(r["globals"]["senuelo"], json::array({1.0}));
    EXPECT_EQ(r["instances"]["FxButton"], (json{{"active", 1}, {"inactive", 0}}));
    EXPECT_EQ(r["instances"]["FxDecoy"], (json{{"active", 1}, {"inactive", 0}}));
    EXPECT_EQ(r["seed"], 0);
    ASSERT_TRUE(r["log"].is_array());
    ASSERT_FALSE(r["log"].empty());
    EXPECT_EQ(r["log"][0], (json{{"step", 0}, {"kind", "room-change"}, {"text", "FX_BUTTONS"}}));
}

TEST_F(HeadlessRun, ErrorsStopTheRunAndSayWhere) {
    const struct {
        const char* script;
        Exit status;
        const char* where;
    } cases[] = {
        {"1 press 1 1\n1 jump\n", Exit::BadSetup, "line 2: unknown event: jump"},  // nothing runs
        {"1 tap NoSuchType\n", Exit::BadSetup, "line 1: no object type named NoSuchType"},
        {"# none here\n2 tap FxButton\n", Exit::RunError, "line 2: no active instance of FxButton at step 2"},
    };
    for (const auto& c : cases) {
        json r;
        testing::internal::CaptureStderr();
        const Exit status = run("FX_TOUCH", c.script, 5, r);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << c.script;
        EXPECT_NE(err.find(c.where), std::string::npos) << err;
    }
}

TEST_F(HeadlessRun, UnknownStartRoomIsRefused) {
    json r;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("NO_SUCH_ROOM", "", 1, r), Exit::BadSetup);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NO_SUCH_ROOM"), std::string::npos);
}

TEST_F(HeadlessRun, ScreenshotsAreWrittenAtTheirSteps) {
    platform::Options o;
    o.headless = true;
    o.room = "FX_PICTURE";
    o.steps = 3;
    o.saveDir = file("saves");
    o.screenshots = {{1, file("shot1.png")}, {3, file("shot3.png")}};
    for (const auto& s : o.screenshots) std::filesystem::remove(s.file);
    ASSERT_EQ(platform::runHeadless(o, fixture::definition()), Exit::Ok);
    for (const auto& s : o.screenshots) EXPECT_GT(std::filesystem::file_size(s.file), 1000u) << s.file;
}

}  // namespace
