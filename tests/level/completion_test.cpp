// Level completion: leaving the room marks the Kalvorin level just played,
// waits 15 + 180 steps and goes to the level list; a death during the wait
// restarts the room instead, keeping the mark.
#include <gtest/gtest.h>

#include "level/O_BARRA_UNI.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "level/level_fixture.h"
#include "level/object294.h"
#include "modes/P_BALL_NORMAL.h"

namespace {

// Runs short flat levels to their end and checks the mark, the timed exit and the picture, then
// the progress bar and the end gate. runToFinish steps until the first O_GG exists and returns
// that step number, which later checks use as the zero point for waits and for counting requests.
// Each level is driven through lv::Run, with state read from s() and the world from w().
constexpr int kColumns = 30;

// Steps until the first completion object appears; the step it appeared in.
std::int64_t runToFinish(lv::Run& run) {
    // The bound ends the loop if the finish is not reached; the check after it then reports the
    // failure.
    for (int i = 0; i < 400 && !run.w().exists<game::O_GG>(); ++i) run.step();
    EXPECT_TRUE(run.w().exists<game::O_GG>());
    return run.w().stepCount();
}

TEST(Completion, MarksTheKalvorinLevelOfItsTrack) {
    struct Case {
        const char* room;
        int marked;  // lvlkalv index set to 2; 0 for none
        bool melopase;
    };
    // The room decides the mark: both N_ and M_ names count, level 7 alone sets `melopase` as
    // well, and N_KALVORIN_08 and the other rooms mark nothing.
    const Case cases[] = {{"N_KALVORIN_01", 1, false}, {"N_KALVORIN_03", 3, false}, {"M_KALVORIN_06", 6, false},
                          {"N_KALVORIN_07", 7, true},  {"N_KALVORIN_08", 0, false}, {"room56", 0, false},
                          {"LVL_VANTOR_04", 0, false}, {"LVL_NEMBRA_02", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        lv::Run run(lv::flatLevel(c.room, kColumns), [](game::GameState& s) {
            // Every entry starts at 1, so a mark of 2 stands out and an entry changed by mistake
            // shows.
            for (int k = 1; k <= 7; ++k) s.lvlkalv[k] = 1;
            s.melopase = 0;
        });
        runToFinish(run);
        // With `marked` at 0 no k matches, so all seven entries must still be 1.
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(run.s().lvlkalv[k], k == c.marked ? 2 : 1) << k;
        EXPECT_EQ(run.s().melopase[0], c.melopase ? 1 : 0);
    }
}

TEST(Completion, WaitsThenShowsAnAdvertAndGoesToTheLevelList) {
    lv::Run run(lv::flatLevel("N_KALVORIN_02", kColumns));
    const std::int64_t finish = runToFinish(run);
    // The player went wholly out of the right end and is not removed.
    EXPECT_TRUE(run.w().exists<game::P_BALL_NORMAL>());
    // 15 + 180 steps after the finish: the second wait, set by the first
    // timer's handler, counts from the next step.
    for (int i = 1; i < 195; ++i) {
        run.step();
        // Covers steps 1 to 194 after the finish; the room change may come in step 195 and no
        // sooner.
        ASSERT_EQ(run.count(eng::RequestKind::RoomChange, finish), 0) << i;
    }
    EXPECT_EQ(run.count(eng::RequestKind::AdShow, finish), 0);
    EXPECT_FALSE(run.s().interLoading[0] == 1);
    // The 195th step does everything at once: it sets `interLoading`, loads and shows the advert,
    // and changes the room.
    run.step();
    EXPECT_TRUE(run.s().interLoading[0] == 1);
    EXPECT_EQ(run.w().stepCount() - finish, 195);
    EXPECT_EQ(run.count(eng::RequestKind::AdLoad, finish), 1);
    EXPECT_EQ(run.count(eng::RequestKind::AdShow, finish), 1);
    EXPECT_EQ(run.w().roomName(), "MENU_LVS");
}

TEST(Completion, ThePictureShowsOnceInViewThoughThePlayerMakesACompletionObjectEachStep) {
    lv::Run run(lv::flatLevel("N_KALVORIN_02", kColumns));
    runToFinish(run);
    run.step(30);
    // Without several completion objects present, finding a single text would prove nothing.
    ASSERT_GT(run.w().count<game::O_GG>(), 1);
    int texts = 0;
    const eng::DrawList& d = run.w().drawList();
    for (const eng::DrawCmd& c : d.room) {
        if (c.kind != eng::DrawKind::Text || c.text != "complete") continue;
        ++texts;
        EXPECT_GT(c.x, d.view.x);
        EXPECT_LT(c.x, d.view.x + d.view.w);
        EXPECT_GT(c.y, d.view.y);
        EXPECT_LT(c.y, d.view.y + d.view.h);
    }
    EXPECT_EQ(texts, 1);
}

TEST(Completion, ADeathDuringTheWaitRestartsTheRoomAndKeepsTheMark) {
    lv::Run run(lv::flatLevel("N_KALVORIN_05", kColumns), [](game::GameState& s) { s.lvlkalv[5] = 1; });
    runToFinish(run);
    // 20 steps is past the first wait of 15, so the death falls inside the second wait of 180.
    run.step(20);
    game::P_BALL_NORMAL* cube = run.w().find<game::P_BALL_NORMAL>();
    ASSERT_NE(cube, nullptr);
    cube->die();
    // No step has run since die(), so the completion objects are removed within that call.
    EXPECT_FALSE(run.w().exists<game::O_GG>());
    const std::int64_t death = run.w().stepCount();
    run.step(game::O_MUERTE_01::kRestartSteps + 1);
    EXPECT_EQ(run.w().roomName(), "N_KALVORIN_05");
    // The restart enters a room of the same name, so the request count is what shows that a change
    // took place.
    EXPECT_EQ(run.count(eng::RequestKind::RoomChange, death), 1);
    EXPECT_EQ(run.s().lvlkalv[5], 2);
    // 200 steps is longer than the whole 195-step wait, so a timer surviving the restart would
    // have led to the level list by now.
    run.step(200);
    EXPECT_NE(run.w().roomName(), "MENU_LVS");
}

TEST(ProgressBar, ShowsTheRunnersShareOfTheRoomWidthWithinItsBounds) {
    struct Case {
        double x, width, previous, percent;
    };
    // 250 of 1000 gives 25; 1500 is held at 100 and -30 at 0. A width of 0 cannot be divided by,
    // so the previous value, 42, is kept; the other rows ignore it.
    const Case cases[] = {
        {0, 1000, 5, 0}, {250, 1000, 0, 25}, {1500, 1000, 0, 100}, {-30, 1000, 9, 0}, {500, 0, 42, 42}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(game::progressPercent(c.x, c.width, c.previous), c.percent);
}

TEST(ProgressBar, DrawsTheUnroundedFillUnderTheFrameAndTheRoundedPercentage) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 100));  // 6400 px wide
    eng::World& w = run.w();
    game::object294* runner = w.find<game::object294>();
    ASSERT_NE(runner, nullptr);
    runner->x = 6400 * 0.126;  // 12.6 %
    run.step();

    const std::vector<eng::DrawCmd>& overlay = w.drawList().overlay;
    // Returns the position in the list because list order is drawing order. `what` selects the
    // sprite for sprite commands; for the rectangle and the text it serves just the failure
    // message. A miss returns the list size, which the ASSERTs below stop on.
    auto find = [&](eng::DrawKind k, const char* what) {
        for (std::size_t i = 0; i < overlay.size(); ++i)
            if (overlay[i].kind == k && (k != eng::DrawKind::Sprite || overlay[i].sprite == w.sprite(what))) return i;
        ADD_FAILURE() << "no " << what;
        return overlay.size();
    };
    const std::size_t fill = find(eng::DrawKind::Rect, "fill"),
                      frame = find(eng::DrawKind::Sprite, "SB____S_BARRA_VACIA"),
                      text = find(eng::DrawKind::Text, "percentage");
    ASSERT_LT(text, overlay.size());
    ASSERT_LT(frame, overlay.size());
    ASSERT_LT(fill, overlay.size());
    EXPECT_LT(fill, frame);  // the frame goes over the fill
    const eng::DrawCmd& r = overlay[fill];
    EXPECT_TRUE(r.filled);
    EXPECT_DOUBLE_EQ(r.x, 347);
    EXPECT_DOUBLE_EQ(r.y, 34);
    // 320 * 0.126 = 40.32, so the edge is at 387.32. A fill made from the rounded 13 % would end
    // at 388.6 and fail.
    EXPECT_NEAR(r.x2, 347 + 320 * 0.126, 1e-9);
    EXPECT_DOUBLE_EQ(r.y2, 45);
    EXPECT_EQ(r.blend, (eng::Rgb{0, 255, 255}));
    EXPECT_DOUBLE_EQ(overlay[frame].x, 345);
    EXPECT_DOUBLE_EQ(overlay[frame].y, 30);
    EXPECT_EQ(overlay[text].text, "13%");
    EXPECT_DOUBLE_EQ(overlay[text].x, 683);
    EXPECT_DOUBLE_EQ(overlay[text].y, 30);
    EXPECT_EQ(overlay[text].halign, eng::HAlign::Left);
}

}  // namespace

namespace {

TEST(EndGate, TheCubeThatTouchesItGoesStraightToTheComingSoonRoom) {
    std::string row(40, '.');
    // Puts the gate in column 10, well before the level's end, so the cube touches it before it
    // could finish the level.
    row[10] = 'F';
    lv::Run run(lv::flatLevel("LVL_VANTOR_03", 40, 2, row));
    for (int i = 0; i < 120 && run.w().roomName() != "MENU_COMIIS_SOON"; ++i) run.step();
    EXPECT_EQ(run.w().roomName(), "MENU_COMIIS_SOON");
    // The gate's exit shows no advert, unlike a normal completion.
    EXPECT_EQ(run.count(eng::RequestKind::AdShow), 0);
}

}  // namespace
