// The sound, low-detail and fullscreen toggles, and the link and credits
// buttons with their placeholder pages.
#include <gtest/gtest.h>

#include "core/O_MUSICA_MENUS.h"
#include "core/game_run.h"
#include "core/settings.h"
#include "core/sound_numbers.h"
#include "menus/O_CORVIN.h"
#include "menus/O_INFO_GAME.h"
#include "menus/O_SCREEN.h"
#include "menus/O_SOUNDS_XD.h"
#include "menus/O_TENDENCIAS.h"
#include "menus/O_YT_XD.h"

namespace game::testing {
namespace {

class MenuSettings : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a toggle or log entry from one test does
    // not reach the next.
    void SetUp() override { run.toMainMenu(); }
    GameRun run;
};

TEST_F(MenuSettings, MutingStopsTheTuneInTheStepOfTheReleaseAndUnmutingRestartsIt) {
    ASSERT_TRUE(run.world.isSoundPlaying(kMenu_SC));
    // The step number is taken before the tap, so that the requests made during the tap are
    // counted too.
    const std::int64_t muteStep = run.world.stepCount();
    run.tap<O_SOUNDS_XD>();
    EXPECT_TRUE(run.state().sonido == 1);
    EXPECT_GE(run.countRequests(eng::RequestKind::SoundStop, muteStep, kMenu_SC), 1);
    EXPECT_FALSE(run.world.isSoundPlaying(kMenu_SC));
    EXPECT_EQ(run.world.count<O_MUSICA_MENUS>(), 1);
    run.step(30);
    // The music object is still there while muted, so this wait checks that it does not start the
    // tune again by itself.
    EXPECT_EQ(run.countRequests(eng::RequestKind::SoundPlay, muteStep), 0);
    EXPECT_EQ(run.world.find<O_SOUNDS_XD>()->frame, 1);

    const std::int64_t unmuteStep = run.world.stepCount();
    run.tap<O_SOUNDS_XD>();
    run.step();
    EXPECT_TRUE(run.state().sonido == 0);
    // Exactly one play request: a second one would start the tune twice.
    EXPECT_EQ(run.countRequests(eng::RequestKind::SoundPlay, unmuteStep, kMenu_SC), 1);
    EXPECT_TRUE(run.world.isSoundPlaying(kMenu_SC));
    EXPECT_EQ(run.world.count<O_MUSICA_MENUS>(), 1);
    EXPECT_EQ(run.world.find<O_SOUNDS_XD>()->frame, 0);
}

TEST_F(MenuSettings, TogglesAndLinksIgnoreAReleaseWhileATransitionPlays) {
    // A mensajes other than 0 stands for a playing transition. The same tap on O_SCREEN is
    // repeated below with 0, which shows that this value alone held it back.
    run.state().mensajes = 1;
    run.tap<O_SCREEN>();
    run.tap<O_SOUNDS_XD>();
    run.tap<O_TENDENCIAS>();
    EXPECT_TRUE(run.state().pobre == 0);
    EXPECT_TRUE(run.state().sonido == 0);
    EXPECT_EQ(run.countRequests(eng::RequestKind::OpenUrl), 0);
    EXPECT_DOUBLE_EQ(run.world.find<O_TENDENCIAS>()->xscale, 1.0);

    run.state().mensajes = 0;
    run.tap<O_SCREEN>();
    EXPECT_TRUE(run.state().pobre == 1);
    EXPECT_EQ(run.world.find<O_SCREEN>()->frame, 1);
    run.tap<O_SCREEN>();
    EXPECT_TRUE(run.state().pobre == 0);
}

TEST_F(MenuSettings, ALinkOpensItsPlaceholderPageAtOnce) {
    const std::int64_t from = run.world.stepCount();
    run.tap<O_YT_XD>();
    ASSERT_EQ(run.countRequests(eng::RequestKind::OpenUrl, from), 1);
    for (const eng::Request& r : run.world.log()) {
        if (r.kind == eng::RequestKind::OpenUrl) {
            EXPECT_EQ(r.text, settings().link(Link::VideoChannel));
        }
    }
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");
    EXPECT_TRUE(run.state().mensajes == 0);  // no closing transition
}

TEST_F(MenuSettings, ALinkSlidOffGetsItsRestLookWhenThePointerLeaves) {
    auto [x, y] = run.centreOf<O_YT_XD>();
    run.pointer(eng::InputEventKind::PointerMove, x, y);
    run.pointer(eng::InputEventKind::PointerDown, x, y);
    run.step();
    ASSERT_DOUBLE_EQ(run.world.find<O_YT_XD>()->xscale, 1.1);
    // The pointer leaves with the button still held. The rest look has to return on leaving,
    // before the release, and the release outside must open nothing.
    run.pointer(eng::InputEventKind::PointerMove, x, y - 200);
    run.step();
    EXPECT_DOUBLE_EQ(run.world.find<O_YT_XD>()->xscale, 1.0);
    run.pointer(eng::InputEventKind::PointerUp, x, y - 200);
    run.step();
    EXPECT_EQ(run.countRequests(eng::RequestKind::OpenUrl), 0);
}

TEST_F(MenuSettings, ACreditsPageOpensOnceFifteenStepsAfterTheLastRelease) {
    const std::int64_t from = run.world.stepCount();
    run.tap<O_CORVIN>();
    run.step(9);
    // The first release alone would open the page fifteen steps after it, five steps after this
    // one. Finding no request fourteen steps from here shows that the second release restarted the
    // wait.
    run.tap<O_CORVIN>();  // ten steps after the first: re-arms
    run.step(14);
    EXPECT_EQ(run.countRequests(eng::RequestKind::OpenUrl, from), 0);
    run.step();
    EXPECT_EQ(run.countRequests(eng::RequestKind::OpenUrl, from), 1);
    run.step(30);
    EXPECT_EQ(run.countRequests(eng::RequestKind::OpenUrl, from), 1);
    EXPECT_TRUE(run.state().mensajes == 0);
}

TEST_F(MenuSettings, FullscreenFlipsWhatTheWindowIsAcrossRoomEntries) {
    // Collects the fullscreen requests made after the given step, in order, with 1 for fullscreen
    // and 0 for windowed.
    const auto asked = [&](std::int64_t from) {
        std::vector<double> out;
        for (const eng::Request& r : run.world.log())
            if (r.step > from && r.kind == eng::RequestKind::Fullscreen) out.push_back(r.number);
        return out;
    };
    std::int64_t from = run.world.stepCount();
    run.tap<O_INFO_GAME>();
    // The room entry between two uses checks that the button goes by the window's present state.
    // One that started over as windowed would ask for 1 again, not 0.
    run.enter("MENU_PRINCIPAL");
    run.step(20);
    run.tap<O_INFO_GAME>();  // still fullscreen after the entry: back to windowed
    run.tap<O_INFO_GAME>();
    EXPECT_EQ(asked(from), (std::vector<double>{1, 0, 1}));

    // Started in fullscreen (--fullscreen), the first use goes windowed.
    run.world.setFullscreen(true);
    run.enter("MENU_PRINCIPAL");
    run.step(20);
    // Read again here, so that the requests of the first part stay out of the second list.
    from = run.world.stepCount();
    run.tap<O_INFO_GAME>();
    EXPECT_EQ(asked(from), (std::vector<double>{0}));
}

TEST(LinkSettings, EveryLinkHasAnAddressAndTheEnvironmentOverridesIt) {
    // The defaults hold only if none of the link variables nor KALVORIN_AD_UNIT is set in the
    // environment the tests run in.
    const Settings defaults = loadSettings();
    // Link::Count marks the end of the list, so a link added before it is checked here as well.
    for (int i = 0; i < static_cast<int>(Link::Count); ++i) {
        // Searching backwards from position 0 can match at the very start alone, so a result of 0
        // means the address begins with this prefix.
        EXPECT_EQ(defaults.links[i].rfind("https://example.org/kalvorin/", 0), 0u) << i;
    }
    EXPECT_EQ(defaults.adUnitId, "");
    ::setenv(linkVariable(Link::Trends).c_str(), "https://example.net/x", 1);
    ::setenv("KALVORIN_AD_UNIT", "unit-7", 1);
    // Each loadSettings call reads the environment anew, so this copy sees both variables while
    // the defaults loaded earlier keep their values.
    const Settings over = loadSettings();
    ::unsetenv(linkVariable(Link::Trends).c_str());
    ::unsetenv("KALVORIN_AD_UNIT");
    EXPECT_EQ(over.link(Link::Trends), "https://example.net/x");
    // A link whose variable is not set keeps its default, even when another link is overridden.
    EXPECT_EQ(over.link(Link::Rates), defaults.link(Link::Rates));
    EXPECT_EQ(over.adUnitId, "unit-7");
}

}  // namespace
}  // namespace game::testing
