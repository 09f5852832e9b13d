// Services are logged with their step; the sound model answers is-playing.
#include <gtest/gtest.h>

#include "fixtures.h"

using namespace eng;

namespace {

// Keeps the forwarded requests as text in call order. It overrides just the sound starts and the
// ad show, so anything else the world passes on falls to Backend's own versions and leaves no
// trace in `calls`. That is why the expected list below lacks the ad-load and the sound-stop-all
// that the world's log does hold.
struct Recorder : Backend {
    std::vector<std::string> calls;
    void playSound(int n, bool loop) override { calls.push_back((loop ? "loop " : "play ") + std::to_string(n)); }
    void adShow() override { calls.push_back("ad-show"); }
};

TEST(Services, RequestsAreLoggedWithTheirStepAndForwarded) {
    auto def = fixture::makeDefinition();
    def->addSound(SoundInfo{4, "hit", "hit.ogg", 0.1, false});  // 6 steps
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    Recorder rec;
    w.attachBackend(&rec);
    w.start();
    w.step();
    w.playSound(4);
    // 9 was not added to the definition, so it has no length; looped, it still counts as playing
    // until stopAllSounds.
    w.loopSound(9);
    w.adLoad();
    w.adShow();
    EXPECT_TRUE(w.isSoundPlaying(4));
    // A sound of 6 steps still answers true after six further steps and turns false on the
    // seventh.
    for (int i = 0; i < 6; ++i) w.step();
    EXPECT_TRUE(w.isSoundPlaying(4));
    w.step();
    EXPECT_FALSE(w.isSoundPlaying(4));
    EXPECT_TRUE(w.isSoundPlaying(9));
    w.stopAllSounds();
    EXPECT_FALSE(w.isSoundPlaying(9));

    EXPECT_EQ(rec.calls, (std::vector<std::string>{"play 4", "loop 9", "ad-show"}));
    std::vector<std::string> logged;
    // The number is the step count at the request: the room change falls in step 0, the calls
    // after the first step() in 1, and the stop after seven more steps in 8.
    for (const Request& r : w.log()) logged.push_back(std::to_string(r.step) + " " + requestKindName(r.kind));
    EXPECT_EQ(logged, (std::vector<std::string>{"0 room-change", "1 sound-play", "1 sound-loop", "1 ad-load",
                                                "1 ad-show", "8 sound-stop-all"}));
}

// A pause holds the sounds playing then; one started during the pause runs
// its own length, and the held one runs the rest of its own after the resume.
TEST(Services, PauseHoldsOnlyTheSoundsAlreadyPlaying) {
    auto def = fixture::makeDefinition();
    def->addSound(SoundInfo{4, "hit", "hit.ogg", 0.1, false});    // 6 steps
    def->addSound(SoundInfo{5, "tune", "tune.ogg", 0.1, false});  // 6 steps
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    w.step();
    w.playSound(4);
    w.step();
    w.pauseAllSounds();
    w.playSound(5);
    // Seven steps are enough to end sound 5. Sound 4 had used one step before the pause, so after
    // the resume it lasts five more (1 + 5 = 6) and ends on the next.
    for (int i = 0; i < 7; ++i) w.step();
    EXPECT_TRUE(w.isSoundPlaying(4));
    EXPECT_FALSE(w.isSoundPlaying(5));
    w.resumeAllSounds();
    for (int i = 0; i < 5; ++i) w.step();
    EXPECT_TRUE(w.isSoundPlaying(4));
    w.step();
    EXPECT_FALSE(w.isSoundPlaying(4));
}

TEST(Services, PointersMapThroughTheViewAndBack) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R", {}, 5000, 2000));
    World w(def, 1);
    w.start();
    View& v = w.view();
    // The centre is 1000 + 512/2 = 1256 across and 200 + 287.5/2 = 343.75 down, the point the loop
    // expects at (512, 287.5) on the overlay.
    v.x = 1000;
    v.y = 200;
    v.w = 512;
    v.h = 287.5;
    struct Case {
        double angle, fold;
    };
    for (const Case c : {Case{0, 1}, Case{30, 1}, Case{90, -0.5}, Case{-135, 0.25}}) {
        v.angle = c.angle;
        w.setFoldScale(c.fold);
        double ox, oy, rx, ry;
        w.roomToOverlay(1256, 343.75, ox, oy);  // the view's centre lands on the screen's
        EXPECT_NEAR(ox, 512, 1e-9);
        EXPECT_NEAR(oy, 287.5, 1e-9);
        // The centre stays put under every angle and fold, so a point away from it is needed to
        // show that overlayToRoom undoes both.
        w.roomToOverlay(1100, 250, ox, oy);
        w.overlayToRoom(ox, oy, rx, ry);
        EXPECT_NEAR(rx, 1100, 1e-9) << c.angle;
        EXPECT_NEAR(ry, 250, 1e-9) << c.angle;
    }
    v.angle = 0;
    w.setFoldScale(1);
    // Queued input takes effect in the next step. The overlay's y of 575 becomes 575/2 + 200 =
    // 487.5 in the room.
    w.queueInput(InputEvent{InputEventKind::PointerMove, 0, 0, 575, Key::None, {}});
    w.step();
    EXPECT_DOUBLE_EQ(w.pointerRoomX(0), 1000);  // zoomed 2x: the overlay's corner is the view's
    EXPECT_DOUBLE_EQ(w.pointerRoomY(0), 487.5);
}

}  // namespace

namespace {

TEST(Services, QuittingRunsTheQuitHookOnceAtTheEndOfTheStep) {
    // Both ways of quitting, the window's event and the direct call, must give the same count and
    // step.
    for (bool byWindow : {false, true}) {
        auto def = fixture::makeDefinition();
        def->addRoom(fixture::room("R"));
        int hooked = 0;
        std::int64_t hookStep = -1;
        def->setQuitHook([&](World& w) {
            ++hooked;
            hookStep = w.stepCount();
        });
        World w(def, 1);
        w.start();
        w.step();
        if (byWindow)
            w.queueInput(InputEvent{InputEventKind::Quit, 0, 0, 0, Key::None, {}});
        else
            w.quit();
        // Asking runs nothing yet. The next step() does, after the count has gone from 1 to 2,
        // hence hookStep 2; the step() after that must not run the hook again.
        EXPECT_EQ(hooked, 0);
        w.step();
        w.step();
        EXPECT_TRUE(w.quitRequested());
        EXPECT_EQ(hooked, 1) << byWindow;
        EXPECT_EQ(hookStep, 2) << byWindow;
        EXPECT_EQ(w.log().back().kind, RequestKind::Quit);
    }
}

// The clock is the platform's, like the backend: a snapshot holds none and a
// restore keeps the one attached to the world restored into.
TEST(Services, FrameClockStaysWithItsWorld) {
    struct Fixed : FrameClock {
        double rate;
        explicit Fixed(double r) : rate(r) {}
        double stepsPerSecond() const override { return rate; }
    };
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    EXPECT_DOUBLE_EQ(w.realFrameRate(), kUnmeasuredFrameRate);
    Fixed slow(37.5);
    w.attachClock(&slow);
    EXPECT_DOUBLE_EQ(w.realFrameRate(), 37.5);
    World snapshot(w);
    EXPECT_DOUBLE_EQ(snapshot.realFrameRate(), kUnmeasuredFrameRate);
    Fixed fast(900);
    snapshot.attachClock(&fast);
    // The two worlds hold different clocks here, so a rate of 900 afterwards would mean the
    // assignment had carried the snapshot's clock over.
    w = snapshot;
    EXPECT_DOUBLE_EQ(w.realFrameRate(), 37.5);
}

}  // namespace
