// The advert layer's identifier setting: environment first, then the config
// file, else empty; and calls recorded in order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fixture_game.h"
#include "platform/ad_service.h"
#include "platform/headless_backend.h"

namespace {

using platform::AdService;

// Points XDG_CONFIG_HOME into the scratch folder, away from the user's own settings, then adds and
// removes one source at a time. Each check relies on what the steps before it left behind, so
// their order matters.
TEST(AdService, IdentifierComesFromEnvironmentThenConfigFile) {
    const std::string config = fixture::scratchDir() + "/config";
    std::filesystem::create_directories(config + "/kalvorin");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    unsetenv("KALVORIN_AD_UNIT");
    EXPECT_EQ(AdService::configuredUnitId(), "") << "no setting: empty";

    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. The spaces around the key and the value must not reach the result.
    std::ofstream(config + "/kalvorin/settings.conf") << "# adverts\nother = 1\n  ad-unit =  unit-from-file \n";
    EXPECT_EQ(AdService::configuredUnitId(), "unit-from-file");

    setenv("KALVORIN_AD_UNIT", "unit-from-env", 1);
    EXPECT_EQ(AdService::configuredUnitId(), "unit-from-env");
    unsetenv("KALVORIN_AD_UNIT");

    // A settings file that is not a regular file is passed over at once.
    std::filesystem::remove(config + "/kalvorin/settings.conf");
    // An ordinary blocking open of this pipe for reading would wait for a writer that does not
    // come, and hang the test.
    ASSERT_EQ(::mkfifo((config + "/kalvorin/settings.conf").c_str(), 0644), 0);
    EXPECT_EQ(AdService::configuredUnitId(), "");
    std::filesystem::remove(config + "/kalvorin/settings.conf");
    std::filesystem::create_directories(config + "/kalvorin/settings.conf");
    EXPECT_EQ(AdService::configuredUnitId(), "");
    std::filesystem::remove(config + "/kalvorin/settings.conf");
    unsetenv("XDG_CONFIG_HOME");
}

TEST(AdService, BackendRecordsCallsAndFallsBackToTheSetting) {
    unsetenv("XDG_CONFIG_HOME");
    setenv("KALVORIN_AD_UNIT", "configured", 1);
    platform::HeadlessBackend backend;
    backend.adInit("");
    backend.adLoad();
    backend.adShow();
    EXPECT_EQ(backend.ads().unitId(), "configured");
    EXPECT_EQ(backend.ads().calls(), (std::vector<std::string>{"init", "load", "show"}));
    // The variable is still set here, so this shows that an identifier passed in wins over the
    // setting.
    backend.adInit("from-game");
    EXPECT_EQ(backend.ads().unitId(), "from-game");
    unsetenv("KALVORIN_AD_UNIT");
}

}  // namespace
