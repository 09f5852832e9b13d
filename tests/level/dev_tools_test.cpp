// The developer aids: the frame-rate readout and the quick save and load.
#include <gtest/gtest.h>

#include <optional>

#include "level/dev/MOSTRAR_FPS_xd.h"
#include "level/dev/NEXT_XD.h"
#include "level/level_fixture.h"
#include "level/object294.h"
#include "level/tools_fixture.h"

namespace {

using game::MOSTRAR_FPS_xd;

// The texts of a draw list, or only those at x when given.
std::vector<const eng::DrawCmd*> texts(const std::vector<eng::DrawCmd>& cmds, std::optional<double> x = {}) {
    std::vector<const eng::DrawCmd*> out;
    for (const eng::DrawCmd& c : cmds)
        if (c.kind == eng::DrawKind::Text && (!x || c.x == *x)) out.push_back(&c);
    return out;
}

TEST(FrameRateReadout, KeepsTheLowestRateFromItsSixtiethStepOn) {
    tools::Bare run({tools::placed("MOSTRAR_FPS_xd", 300, 200)});
    // (steps to run at this rate, the minimum shown after them)
    const struct {
        int steps;
        double rate;
        double minimum;
    } phases[] = {
        {59, 12, 1000},  // the first second counts for nothing, however slow
        {1, 480, 480},   // the sixtieth step is the first that counts
        {5, 700, 480},  {1, 95.5, 95.5}, {10, 2000, 95.5},
    };
    for (const auto& p : phases) {
        run.clock().rate = p.rate;
        run.step(p.steps);
        SCOPED_TRACE(run.w().stepCount());
        const MOSTRAR_FPS_xd* r = run.w().find<MOSTRAR_FPS_xd>();
        ASSERT_NE(r, nullptr);
        EXPECT_DOUBLE_EQ(r->minfps, p.minimum);
        EXPECT_EQ(r->activar, run.w().stepCount() >= 60 ? 1 : 0);
        EXPECT_DOUBLE_EQ(r->x, 300);  // no runner: it stays where it was placed
        EXPECT_DOUBLE_EQ(r->y, 200);
    }
}

TEST(FrameRateReadout, RidesOnTheRunnerAndDrawsBothNumbersTwice) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_02", 60), {},
                [](eng::RoomData& room) { room.instances.push_back(tools::placed("MOSTRAR_FPS_xd", 40, 40)); });
    tools::TestClock clock;
    clock.rate = 143.25;
    run.w().attachClock(&clock);
    for (int i = 0; i < 30; ++i) {
        run.step();
        const auto* runner = run.w().find<game::object294>();
        const auto* r = run.w().find<MOSTRAR_FPS_xd>();
        ASSERT_TRUE(runner && r);
        // Where the runner stood in the step handlers, before it moved on.
        EXPECT_DOUBLE_EQ(r->x, runner->xprevious);
        EXPECT_DOUBLE_EQ(r->y, runner->y);
    }
    const auto* r = run.w().find<MOSTRAR_FPS_xd>();
    const eng::DrawList& d = run.w().drawList();
    for (const auto* list : {&d.room, &d.overlay}) {
        std::vector<const eng::DrawCmd*> t = texts(*list, r->x);
        ASSERT_EQ(t.size(), 2u) << (list == &d.room ? "room" : "overlay");
        EXPECT_EQ(t[0]->text, "143.25");
        EXPECT_DOUBLE_EQ(t[0]->x, r->x);
        EXPECT_DOUBLE_EQ(t[0]->y, r->y);
        EXPECT_EQ(t[1]->text, "1000");
        EXPECT_DOUBLE_EQ(t[1]->x, r->x);
        EXPECT_DOUBLE_EQ(t[1]->y, r->y - 30);
    }
    run.w().attachClock(nullptr);
}

TEST(FrameRateReadout, LeavesYellowCentredTextForWhatDrawsAfterIt) {
    tools::Bare run({tools::placed("MOSTRAR_FPS_xd", 300, 200)});
    run.step();
    const eng::DrawList first = run.w().drawList();
    run.step();
    const eng::DrawList second = run.w().drawList();
    std::vector<const eng::DrawCmd*> all = texts(first.room);
    for (const auto* list : {&first.overlay, &second.room, &second.overlay})
        for (const eng::DrawCmd* c : texts(*list)) all.push_back(c);
    ASSERT_EQ(all.size(), 8u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        const eng::DrawCmd& c = *all[i];
        // The first two take the world's starting style: black, left.
        const bool styled = i >= 2;
        EXPECT_EQ(c.blend.r, styled ? 255 : 0);
        EXPECT_EQ(c.blend.g, styled ? 255 : 0);
        EXPECT_EQ(c.blend.b, 0);
        EXPECT_EQ(c.halign, styled ? eng::HAlign::Center : eng::HAlign::Left);
        EXPECT_EQ(c.font, 0);
    }
}

// Records a global in every end step.
struct Probe : game::GameObject<Probe> {
    static void describe(eng::TypeBuilder<Probe>& t) { t.name("FIXTURE_PROBE").visible(false); }
    void onEndStep() override { seen.push_back(game::gs(*this).pobre[0].real()); }
    static inline std::vector<double> seen;
};

// Z saves "savegame" in its step; an X release loads it at the end of its
// step. Only with --dev.
TEST(QuickSave, SavesOnZAndLoadsOnXReleaseAtTheEndOfTheStep) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "with --dev" : "without");
        Probe::seen.clear();
        tools::Bare run({tools::placed("NEXT_XD", 0, 0), tools::placed("FIXTURE_PROBE", 0, 0)}, dev,
                        [](eng::GameDefinition& d) { d.addType<Probe>(); });
        run.s().pobre = 4;
        run.step();
        tools::queueKey(run.w(), 'z', true);
        run.step();  // step 2 saves
        run.s().pobre = 7;
        tools::queueKey(run.w(), 'z', false);
        tools::queueKey(run.w(), 'x', true);
        run.step();
        tools::queueKey(run.w(), 'x', false);
        run.step();  // step 4 loads at its end
        run.step();
        EXPECT_EQ(run.count(eng::RequestKind::Save), dev ? 1 : 0);
        EXPECT_EQ(run.count(eng::RequestKind::Load), dev ? 1 : 0);
        EXPECT_EQ(run.store().slots.count("savegame"), dev ? 1u : 0u);
        // The end step of the loading step still sees 7; the next one, 4.
        EXPECT_EQ(Probe::seen, (std::vector<double>{4, 4, 7, 7, dev ? 4. : 7.}));
        for (const eng::Request& r : run.w().log()) {
            if (r.kind != eng::RequestKind::Save && r.kind != eng::RequestKind::Load) continue;
            EXPECT_EQ(r.step, r.kind == eng::RequestKind::Save ? 2 : 4);
            EXPECT_EQ(r.text, "savegame");
        }
    }
}

TEST(QuickSave, ZAndXInOneStepBringBackWhatWasJustSaved) {
    tools::Bare run({tools::placed("NEXT_XD", 0, 0)}, true);
    run.s().pobre = 2;
    run.step();
    run.s().pobre = 5;  // set before the step: the save takes 5
    tools::queueKey(run.w(), 'z', true);
    tools::queueKey(run.w(), 'x', true);
    tools::queueKey(run.w(), 'x', false);
    run.step();
    EXPECT_EQ(run.s().pobre[0], 5);
    EXPECT_EQ(run.count(eng::RequestKind::Save), 1);
    ASSERT_EQ(run.count(eng::RequestKind::Load), 1);
    EXPECT_EQ(run.w().log().back().number, 1);
}

// A missing, truncated or garbage slot loads nothing; a bad one is kept aside.
TEST(QuickSave, ABadOrMissingSlotChangesNothing) {
    const struct {
        const char* name;
        const char* text;  // nullptr: no slot
    } cases[] = {
        {"missing", nullptr}, {"truncated", "{\"format\": \"kalvorin-state\", \"glob"}, {"garbage", "\x01\xff zz"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tools::Bare run({tools::placed("NEXT_XD", 0, 0)}, true);
        if (c.text) run.store().slots["savegame"] = c.text;
        run.s().pobre = 3;
        run.step();
        tools::queueKey(run.w(), 'x', true);
        tools::queueKey(run.w(), 'x', false);
        run.step();
        run.step();
        EXPECT_EQ(run.s().pobre[0], 3);
        ASSERT_EQ(run.count(eng::RequestKind::Load), 1);
        EXPECT_EQ(run.count(eng::RequestKind::Save), 0);
        EXPECT_EQ(run.store().slots.count("savegame"), 0u);
        if (c.text) {
            ASSERT_EQ(run.store().slots.size(), 1u);  // kept under another name, unchanged
            EXPECT_EQ(run.store().slots.begin()->second, c.text);
        }
    }
}

}  // namespace
