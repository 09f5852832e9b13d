// The pause menu: the button and the pause screen answer where they are drawn
// at every zoom and turn, Escape and Back pause, the advert requests of each
// interaction, what freezes, and resume, restart and back to the level list.
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/O_FONDOS_ANIMADOS.h"
#include "effects/O_RAYITO_XD.h"
#include "effects/O_RESPLANDOR_XD.h"
#include "effects/O_TILES_FONDOS.h"
#include "effects/O_TILES_TEMATICOS.h"
#include "effects/effects_fixture.h"
#include "effects/o_cuadrado_blanco_xddd.h"
#include "effects/object527.h"
#include "effects/particula_view_xdd.h"
#include "level/CONTROL_ROOM.h"
#include "level/pause/O_PAUSE.h"
#include "level/pause/P_CAPA_XD.h"
#include "level/pause/P_MENU.h"
#include "level/pause/P_PLAY.h"
#include "level/pause/P_PRATICE.h"
#include "level/pause/P_RESET.h"

namespace {

// Where the pictures are drawn in the overlay.
constexpr double kPauseX = 995, kPauseY = 29;
constexpr double kPlayX = 400, kPlayY = 410;
constexpr double kMenuX = 624, kMenuY = 410;
constexpr double kResetX = 868, kResetY = 320;

// Both one-shot effects get this many frames, and the freeze test steps exactly this often before
// expecting them gone, so the sprites and that wait have to change together.
constexpr int kFlashFrames = 6;

// Builds the level without starting it, so a test can still adjust it. One object is placed in the
// room's instance list and the rest come from the creation code, which covers both ways an object
// can enter a level when the pause freezes it.
fx::Level pausableLevel() {
    fx::Level lvl;
    for (const char* s : {"S_PAUSE", "S_PLAY", "S_MENU_VUELVE", "S_RESET", "S_PRACTICE"})
        lvl.def().addSprite(fx::stubSprite(s, 1, 80, 80));
    lvl.def().addSprite(fx::stubSprite("S_CAPA", 1, 1024, 575));
    lvl.def().addSprite(fx::stubSprite("S_RESPLANDOR_XD", 500));
    lvl.def().addSprite(fx::stubSprite("S_CUADRADO_BLANCO"));
    lvl.def().addSprite(fx::stubSprite("S_RAYITO_XD", kFlashFrames));
    lvl.def().addSprite(fx::stubSprite("S_OBJECT527", kFlashFrames));
    lvl.def().addSprite(fx::stubSprite("S_FONDO_ANIMADO_481", 4, 490, 276));
    lvl.room.instances.push_back(fx::placed("O_FONDOS_ANIMADOS", 0, 0));
    // Leaving the pause screen goes to this room, so it has to exist, though it can be empty.
    eng::RoomData list;
    list.name = "MENU_LVS";
    lvl.def().addRoom(list);
    lvl.room.view = fx::viewAt(2000, 300);
    // The lambda captures nothing, so it stays valid when the level is returned from this
    // function.
    lvl.creation = [](eng::World& w) {
        w.create<game::O_TILES_TEMATICOS>(0, 0);
        w.create<game::O_TILES_FONDOS>(0, 0);
        w.create<game::O_RESPLANDOR_XD>(2000, 300);
        w.create<game::CONTROL_ROOM>(2000, 300);
        // This is the instance's place in the room. The tests tap at kPauseX and kPauseY instead,
        // because the button answers where its picture is drawn in the overlay.
        w.create<game::O_PAUSE>(850, 30);
    };
    return lvl;
}

eng::World& startPausable(fx::Level& lvl) { return lvl.start(fx::playing); }

// The move is queued ahead of the press so that the pointer is already at the point when the
// button goes down. The call uses up one step.
void press(eng::World& w, double x, double y) {
    w.queueInput(fx::pointerEvent(eng::InputEventKind::PointerMove, x, y));
    w.queueInput(fx::pointerEvent(eng::InputEventKind::PointerDown, x, y));
    w.step();
}
void release(eng::World& w, double x, double y) {
    w.queueInput(fx::pointerEvent(eng::InputEventKind::PointerUp, x, y));
    w.step();
}
// Takes two steps, one for the press and one for the release, so what a button does on its release
// has happened by the time this returns.
void tap(eng::World& w, double x, double y) {
    press(w, x, y);
    release(w, x, y);
}
// Down and up arrive in the same step, so a key costs one step where a tap costs two.
void key(eng::World& w, eng::Key k) {
    w.queueInput(fx::keyEvent(eng::InputEventKind::KeyDown, k));
    w.queueInput(fx::keyEvent(eng::InputEventKind::KeyUp, k));
    w.step();
}

// `from` is an index into the request log, not a step number. Tests take log().size() before an
// action and pass it here to count only what came after.
long count(const eng::World& w, eng::RequestKind k, std::size_t from = 0) {
    return std::count_if(w.log().begin() + static_cast<long>(from), w.log().end(),
                         [&](const eng::Request& r) { return r.kind == k; });
}
// Each advert shown must have been loaded too, so the two counts are compared on every call. A
// mismatch fails the calling test without stopping it.
long adverts(const eng::World& w, std::size_t from = 0) {
    EXPECT_EQ(count(w, eng::RequestKind::AdLoad, from), count(w, eng::RequestKind::AdShow, from));
    return count(w, eng::RequestKind::AdShow, from);
}

TEST(PauseButton, ATapOnItsPicturePausesAtEveryZoomAndTurn) {
    struct Case {
        double zoom, angle;
    };
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{4, 0}, Case{0, 135}, Case{3, 225}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " angle " << c.angle);
        fx::Level lvl = pausableLevel();
        eng::World& w = startPausable(lvl);
        lvl.state().zoom = c.zoom;
        lvl.state().angle = c.angle;
        // The view gets time to take up the zoom and angle codes before anything is tapped.
        lvl.steps(40);
        tap(w, 500, 300);  // nowhere near it
        EXPECT_EQ(lvl.state().pause, 0);
        tap(w, kPauseX + 30, kPauseY + 30);  // the picture's corner
        EXPECT_EQ(lvl.state().pause, 1);
        EXPECT_TRUE(w.exists<game::P_PLAY>());
    }
}

TEST(PauseButton, EscapeAndBackPauseOnReleaseOnly) {
    for (eng::Key k : {eng::Key::Escape, eng::Key::Back}) {
        fx::Level lvl = pausableLevel();
        eng::World& w = startPausable(lvl);
        lvl.steps(2);
        // Down and up go into separate steps here, unlike in key(), so that the state can be
        // checked between them.
        w.queueInput(fx::keyEvent(eng::InputEventKind::KeyDown, k));
        w.step();
        EXPECT_EQ(lvl.state().pause, 0);
        w.queueInput(fx::keyEvent(eng::InputEventKind::KeyUp, k));
        w.step();
        EXPECT_EQ(lvl.state().pause, 1);
        // The screen it opened did not take the same release as "leave".
        EXPECT_EQ(w.roomName(), "FX_ROOM");
        EXPECT_EQ(adverts(w), 1);
    }
}

TEST(PauseScreen, FreezesTheLevelsObjectsAndPausesAllSound) {
    fx::Level lvl = pausableLevel();
    eng::World& w = startPausable(lvl);
    lvl.steps(2);
    w.create<game::o_cuadrado_blanco_xddd>(2500, 500);
    w.create<game::particula_view_xdd>(2500, 500);
    w.create<game::O_RAYITO_XD>(2500, 500);
    w.create<game::object527>(2500, 500);
    const std::size_t from = w.log().size();
    tap(w, kPauseX, kPauseY);
    EXPECT_EQ(count(w, eng::RequestKind::SoundPauseAll, from), 1);
    // exists() does not see deactivated objects, so false here means frozen as well as gone. The
    // resume test shows that CONTROL_ROOM and O_TILES_FONDOS come back.
    EXPECT_FALSE(w.exists<game::CONTROL_ROOM>());
    EXPECT_FALSE(w.exists<game::O_FONDOS_ANIMADOS>());
    EXPECT_FALSE(w.exists<game::O_TILES_FONDOS>());
    EXPECT_FALSE(w.exists<game::O_TILES_TEMATICOS>());
    EXPECT_FALSE(w.exists<game::O_RESPLANDOR_XD>());
    // Short-lived effects run on; the pause screen is all there.
    for (bool there : {w.exists<game::o_cuadrado_blanco_xddd>(), w.exists<game::particula_view_xdd>(),
                       w.exists<game::O_RAYITO_XD>(), w.exists<game::object527>()})
        EXPECT_TRUE(there);
    for (bool there : {w.exists<game::P_CAPA_XD>(), w.exists<game::P_PLAY>(), w.exists<game::P_MENU>(),
                       w.exists<game::P_RESET>(), w.exists<game::P_PRATICE>()})
        EXPECT_TRUE(there);
    // The spawn spark and the one-shot play to their end while paused.
    lvl.steps(kFlashFrames);
    EXPECT_FALSE(w.exists<game::O_RAYITO_XD>());
    EXPECT_FALSE(w.exists<game::object527>());
    // A zoom code written while paused waits for the resume.
    lvl.state().zoom = 4;
    lvl.steps(10);
    // The width stays the same for ten steps although the new code is already in the state.
    EXPECT_EQ(w.view().w, 1024);
}

TEST(PauseScreen, ResumeActsOneStepAfterTheReleaseOrSpace) {
    for (bool bySpace : {false, true}) {
        SCOPED_TRACE(bySpace ? "space" : "tap");
        fx::Level lvl = pausableLevel();
        eng::World& w = startPausable(lvl);
        lvl.steps(2);
        tap(w, kPauseX, kPauseY);
        lvl.steps(3);
        const std::size_t from = w.log().size();
        if (bySpace)
            key(w, eng::Key::Space);
        else
            tap(w, kPlayX, kPlayY);
        // The release has been handled by now, but the level is still paused: the resume only
        // takes effect in the step below. A test that checks right after the tap would see the old
        // state.
        EXPECT_EQ(lvl.state().pause, 1);
        w.step();
        EXPECT_EQ(lvl.state().pause, 0);
        EXPECT_EQ(count(w, eng::RequestKind::SoundResumeAll, from), 1);
        EXPECT_TRUE(w.exists<game::CONTROL_ROOM>());
        EXPECT_TRUE(w.exists<game::O_TILES_FONDOS>());
        for (bool there : {w.exists<game::P_CAPA_XD>(), w.exists<game::P_PLAY>(), w.exists<game::P_MENU>(),
                           w.exists<game::P_RESET>(), w.exists<game::P_PRATICE>()})
            EXPECT_FALSE(there);
        EXPECT_EQ(adverts(w, from), 0);
    }
}

TEST(PauseScreen, ButtonsAnswerUnderTheirPicturesWhateverTheView) {
    fx::Level lvl = pausableLevel();
    eng::World& w = startPausable(lvl);
    // A zoom and a continuing turn together, left to run for 100 steps, put the view well away
    // from its starting position before the buttons are tried.
    lvl.state().zoom = 3;
    lvl.state().rotacion = 1;
    lvl.steps(100);
    tap(w, kPauseX, kPauseY);
    press(w, kResetX, kResetY);
    // The pressed button grows to 1.1, which makes the scale a sign of whether it is being held.
    // Moving the pointer off it brings the scale back to 1 before any release.
    EXPECT_DOUBLE_EQ(w.find<game::P_RESET>()->scale, 1.1);
    w.queueInput(fx::pointerEvent(eng::InputEventKind::PointerMove, 10, 10));
    w.step();
    EXPECT_EQ(w.find<game::P_RESET>()->scale, 1);  // leaving it lets go
    // A release away from the button must not count as a click: the restart would have removed
    // P_RESET, and the level could not then be resumed below.
    release(w, 10, 10);
    EXPECT_TRUE(w.exists<game::P_RESET>());
    tap(w, kPlayX, kPlayY);
    w.step();
    EXPECT_EQ(lvl.state().pause, 0);
}

TEST(PauseScreen, RestartStopsTheMenuMusicThenResumesSoundAndRestarts) {
    fx::Level lvl = pausableLevel();
    eng::World& w = startPausable(lvl);
    lvl.steps(2);
    tap(w, kPauseX, kPauseY);
    const std::size_t from = w.log().size();
    // The restart is spread over steps: the music stops by the end of the tap, the sound resumes
    // one step later, and the room is fresh after one more. The checks between the steps hold that
    // order.
    tap(w, kResetX, kResetY);
    ASSERT_EQ(count(w, eng::RequestKind::SoundStop, from), 1);
    EXPECT_EQ(count(w, eng::RequestKind::SoundResumeAll, from), 0);
    w.step();
    EXPECT_EQ(count(w, eng::RequestKind::SoundResumeAll, from), 1);
    w.step();
    EXPECT_EQ(w.roomName(), "FX_ROOM");
    EXPECT_EQ(lvl.state().pause, 0);  // the fresh room's pause button
    EXPECT_FALSE(w.exists<game::P_PLAY>());
    EXPECT_TRUE(w.exists<game::CONTROL_ROOM>());
    EXPECT_EQ(adverts(w, from), 0);
}

TEST(PauseAdverts, EachInteractionMakesTheRequestsItShould) {
    struct Case {
        const char* what;
        void (*act)(eng::World&);
        // Adverts shown by the interaction alone, not counting the one that opening the pause
        // made.
        long adverts;
        bool leaves;
    };
    // The menu rows split a click in two: the press makes one request and the release on the
    // button a second, so a release elsewhere leaves the total at 1 and stays in the level.
    // Resuming makes none.
    const Case cases[] = {
        {"tap the pause button again", [](eng::World& w) { tap(w, kPauseX, kPauseY); }, 1, false},
        {"Escape while paused", [](eng::World& w) { key(w, eng::Key::Escape); }, 2, true},
        {"Back while paused", [](eng::World& w) { key(w, eng::Key::Back); }, 2, true},
        {"press on menu", [](eng::World& w) { press(w, kMenuX, kMenuY); }, 1, false},
        {"press and release on menu", [](eng::World& w) { tap(w, kMenuX, kMenuY); }, 2, true},
        {"press on menu, release away",
         [](eng::World& w) {
             press(w, kMenuX, kMenuY);
             release(w, 10, 500);
         },
         1, false},
        {"tap resume", [](eng::World& w) { tap(w, kPlayX, kPlayY); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fx::Level lvl = pausableLevel();
        eng::World& w = startPausable(lvl);
        lvl.steps(2);
        // The flag is not yet 1 in a fresh level and becomes 1 with the first pause, so every case
        // starts from an advert already requested.
        EXPECT_FALSE(game::gs(w).interLoading[0] == 1);
        tap(w, kPauseX, kPauseY);
        ASSERT_EQ(adverts(w), 1);
        EXPECT_TRUE(game::gs(w).interLoading[0] == 1);
        const std::size_t from = w.log().size();
        c.act(w);
        // Leaving and resuming act a step after the input, so the results are read only after this
        // extra step.
        w.step();
        EXPECT_EQ(adverts(w, from), c.adverts);
        EXPECT_EQ(w.roomName(), c.leaves ? "MENU_LVS" : "FX_ROOM");
        EXPECT_LE(w.count<game::P_PLAY>(), 1);  // a second pause opens nothing new
    }
}

TEST(PauseAdverts, LeavingForTheLevelListStopsTheDeathSoundAndNothingElse) {
    fx::Level lvl = pausableLevel();
    eng::World& w = startPausable(lvl);
    lvl.steps(2);
    tap(w, kPauseX, kPauseY);
    const std::size_t from = w.log().size();
    tap(w, kMenuX, kMenuY);
    w.step();
    ASSERT_EQ(w.roomName(), "MENU_LVS");
    EXPECT_EQ(count(w, eng::RequestKind::SoundResumeAll, from), 0);
    EXPECT_EQ(count(w, eng::RequestKind::SoundStopAll, from), 0);
    auto stop = std::find_if(w.log().begin() + static_cast<long>(from), w.log().end(),
                             [](const eng::Request& r) { return r.kind == eng::RequestKind::SoundStop; });
    // Stops the test when no sound was stopped, since the next line reads through the iterator.
    ASSERT_NE(stop, w.log().end());
    EXPECT_EQ(stop->number, 2);
    // Leaving does not clear the pause flag, unlike resuming or restarting, so the level list
    // starts with it still set.
    EXPECT_EQ(lvl.state().pause, 1);
}

}  // namespace
