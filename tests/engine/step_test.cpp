// The step's contract: phase order, where new instances join, create and
// removal at once, timers and animation ends.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures.h"

using namespace eng;
using fixture::note;
using fixture::trace;

namespace {

// Notes every phase it runs in.
struct Phases : Object<Phases> {
    static void describe(TypeBuilder<Phases>& b) { b.name("StepPhases").sprite("S_BLOCK"); }
    void onCreate() override {
        note("create");
        // Armed while the room starts, so it runs out in the first step and gives the alarm phase
        // something to note.
        alarm[0] = 1;
    }
    void onBeginStep() override { note("begin"); }
    void onAlarm(int) override { note("alarm"); }
    void onKeyPressed(Key) override { note("key"); }
    void onMousePressed() override { note("mouse"); }
    void onStep() override {
        note("step");
        // Moves the hitter within the same step, from 2000 to 2001, where its partner stands.
        setHspeed(1);
    }
    void onOutsideRoom() override { note("outside"); }
    void onEndStep() override { note("end"); }
    void onDrawBegin() override { note("drawbegin"); }
    void onDraw() override { note("draw"); }
    void onDrawOverlay() override { note("overlay"); }
    void onAnimationEnd() override { note("animend"); }
};

// A second type so the collision handler has a partner that overlaps.
struct PhasesPartner : Object<PhasesPartner> {
    static void describe(TypeBuilder<PhasesPartner>& b) { b.name("StepPhasesPartner").sprite("S_BLOCK"); }
};
// Takes its phase handlers from Phases and adds only the collision. The partner notes nothing, so
// each entry in the trace comes from this one instance.
struct PhasesHitter : Object<PhasesHitter, Phases> {
    static void describe(TypeBuilder<PhasesHitter>& b) {
        b.name("StepPhasesHitter").sprite("S_BLOCK").collision(&PhasesHitter::hitPartner);
    }
    void hitPartner(PhasesPartner&) { note("collision"); }
};

TEST(Step, PhasesRunInTheContractOrder) {
    auto def = fixture::makeDefinition();
    def->addType<PhasesHitter>();
    def->addType<PhasesPartner>();
    def->addRoom(
        fixture::room("R", {fixture::at("StepPhasesHitter", 2000, 10), fixture::at("StepPhasesPartner", 2001, 10)}));
    World w(def, 1);
    w.start();
    // Drops the "create" noted during start(), leaving only what the step itself runs.
    trace().clear();
    w.queueInput(InputEvent{InputEventKind::KeyDown, 0, 0, 0, Key::Space, {}});
    // Queued beside the key press, yet "mouse" is missing from the expected list: this press must
    // not reach the hitter near x 2000.
    w.queueInput(InputEvent{InputEventKind::PointerDown, 0, 0, 0, Key::None, {}});
    w.step();
    // Compared as a whole list, so a phase that is missing, repeated or out of place fails.
    const std::vector<std::string> want = {"begin", "alarm",     "key",  "step",    "outside", "collision",
                                           "end",   "drawbegin", "draw", "overlay", "animend"};
    EXPECT_EQ(trace(), want);
}

// Creates a Joiner in the phase named by `when`, then notes the phases the
// Joiner runs in during that same step.
struct Joiner : Object<Joiner> {
    static void describe(TypeBuilder<Joiner>& b) { b.name("StepJoiner").sprite("S_BLOCK"); }
    void onBeginStep() override { note("J.begin"); }
    void onStep() override { note("J.step"); }
    void onEndStep() override { note("J.end"); }
    void onDraw() override { note("J.draw"); }
};
struct Spawner : Object<Spawner> {
    // Static because the room makes the Spawner, which leaves the test no instance to configure
    // beforehand. Each case overwrites it before its world starts.
    static inline std::string when;
    static void describe(TypeBuilder<Spawner>& b) { b.name("StepSpawner"); }
    // Belongs to the instance, so the new world of each case starts with it false. Without it the
    // second step would create another Joiner and spoil the second trace.
    bool done = false;
    void spawn(const char* phase) {
        if (when == phase && !done) {
            done = true;
            // Placed well outside the room's corner, yet "J.draw" is still expected: the draw
            // handler runs there too.
            world().create<Joiner>(-500, -500);
        }
    }
    void onBeginStep() override { spawn("begin"); }
    void onStep() override { spawn("step"); }
    void onEndStep() override { spawn("end"); }
};
TEST(Step, AnInstanceCreatedInAPhaseJoinsFromTheNextPhase) {
    struct Case {
        const char* phase;
        std::vector<std::string> sameStep;
    };
    // The phase of creation is itself left out. A Joiner made in "begin" notes step, end and draw
    // in that step, but not "J.begin".
    const Case cases[] = {
        {"begin", {"J.step", "J.end", "J.draw"}},
        {"step", {"J.end", "J.draw"}},
        {"end", {"J.draw"}},
    };
    for (const Case& c : cases) {
        auto def = fixture::makeDefinition();
        def->addType<Spawner>();
        def->addRoom(fixture::room("R", {fixture::at("StepSpawner", 0, 0)}));
        Spawner::when = c.phase;
        World w(def, 1);
        w.start();
        trace().clear();
        w.step();
        EXPECT_EQ(trace(), c.sameStep) << c.phase;
        trace().clear();
        // In the following step the Joiner takes part from the first phase, and each note appears
        // once, so there is still only one Joiner.
        w.step();
        EXPECT_EQ(trace(), (std::vector<std::string>{"J.begin", "J.step", "J.end", "J.draw"})) << c.phase;
    }
}

// Removal and creation run their handlers inside the call.
struct Mortal : Object<Mortal> {
    static void describe(TypeBuilder<Mortal>& b) { b.name("StepMortal"); }
    bool selfRemove = false;
    void onCreate() override { note("M.create"); }
    void onDestroy() override { note("M.destroy"); }
    void onStep() override {
        if (selfRemove) {
            // onDestroy runs inside this call, and control then comes back here. The object must
            // therefore stay usable until its own handler returns.
            world().destroy(*this);
            note("M.after-own-removal");
        }
    }
    void onEndStep() override { note("M.end"); }
};

TEST(Step, CreateAndRemovalRunAtOnceAndSelfRemovalRunsOn) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    trace().clear();
    // Made by its C++ type, so it needs no addType here. The tests that place a type in a room by
    // name do add it to the definition first.
    Mortal& m = w.create<Mortal>(0, 0);
    note("returned");
    EXPECT_EQ(trace(), (std::vector<std::string>{"M.create", "returned"}));

    trace().clear();
    m.selfRemove = true;
    // Read before the step, because the step removes the instance and m must not be used
    // afterwards.
    const InstanceId id = m.id();
    w.step();
    // Runs on to the end of its handler, then takes no further part.
    EXPECT_EQ(trace(), (std::vector<std::string>{"M.destroy", "M.after-own-removal"}));
    // The old id now finds nothing, so code that keeps ids can tell that an instance is gone.
    EXPECT_EQ(w.get(id), nullptr);
    EXPECT_EQ(w.count<Mortal>(), 0);

    trace().clear();
    w.create<Mortal>(0, 0);
    w.destroyAll<Mortal>();
    EXPECT_EQ(trace(), (std::vector<std::string>{"M.create", "M.destroy"}));
}

TEST(Step, InstancesThatGoWithTheirRoomRunNoRemovalHandler) {
    auto def = fixture::makeDefinition();
    def->addType<Mortal>();
    def->addRoom(fixture::room("R", {fixture::at("StepMortal", 0, 0)}));
    World w(def, 1);
    w.start();
    trace().clear();
    // The restart waits for the next step. There the old instance still runs its end step, then
    // the new one is created, and no "M.destroy" comes between them.
    w.restartRoom();
    w.step();
    EXPECT_EQ(trace(), (std::vector<std::string>{"M.end", "M.create"}));
}

struct Timed : Object<Timed> {
    static void describe(TypeBuilder<Timed>& b) { b.name("StepTimed"); }
    std::vector<std::int64_t> fired;
    void onAlarm(int n) override {
        // Packs step and timer into one number: timer 1 firing in step 4 gives 4 * 100 + 1 = 401.
        fired.push_back(world().stepCount() * 100 + n);
        if (n == 1) alarm[1] = 3;  // re-arm from inside its own handler
    }
};

TEST(Step, ATimerSetToNFiresNStepsLaterAndOnlyWhileActive) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    Timed& t = w.create<Timed>(0, 0);
    t.alarm[0] = 2;
    t.alarm[1] = 1;
    for (int i = 0; i < 4; ++i) w.step();
    // Timer 1 starts at 1 and fires in step 1, then is set to 3 and fires again in step 4. Timer 0
    // starts at 2 and fires once, in step 2.
    EXPECT_EQ(t.fired, (std::vector<std::int64_t>{101, 200, 401}));
    // A timer that has fired and was not set again rests at -1.
    EXPECT_EQ(t.alarm[0], -1);

    // Inactive, the timer stands still.
    t.alarm[2] = 2;
    w.deactivateType(typeOf<Timed>());
    for (int i = 0; i < 5; ++i) w.step();
    EXPECT_EQ(t.alarm[2], 2);
    w.activateAll();
    w.step();
    w.step();
    // Steps 5 to 9 pass while it is inactive, so the 2 still left runs out in step 11. Timer 1,
    // set to 3 in step 4, has also stood still and is not due until step 12, so timer 2 is the
    // last entry.
    EXPECT_EQ(t.fired.back(), 1102);
}

// Its timer 0 handler sets a timer on itself or on another instance.
struct Clock : Object<Clock> {
    static void describe(TypeBuilder<Clock>& b) { b.name("StepClock"); }
    std::vector<std::pair<std::int64_t, int>> fired;
    // Left unset, it makes the handler act on the clock itself.
    InstanceId target;
    // A negative setAlarm means the handler records its firing and sets nothing, which is how the
    // clocks other than the setter behave.
    int setAlarm = -1, setTo = 0;
    void onAlarm(int n) override {
        fired.emplace_back(world().stepCount(), n);
        // Only timer 0 sets another timer, so the timer it sets does not start a chain of its own
        // unless that is timer 0 again.
        if (n == 0 && setAlarm >= 0)
            if (Instance* t = world().get(target.valid() ? target : id())) t->alarm[setAlarm] = setTo;
    }
    std::int64_t firstFired(int n) const {
        // Entries are added as timers fire, so the first match is the earliest step. The result is
        // -1 if timer n never fired.
        for (const auto& [step, a] : fired)
            if (a == n) return step;
        return -1;
    }
};

TEST(Step, ATimerSetByATimerHandlerFiresNStepsLaterNeverInTheSameStep) {
    enum class Target { Self, Later, Earlier };
    struct Case {
        const char* what;
        Target target;
        int running;  // a timer of the target's already counting, or -1
        int setAlarm, setTo;
    };
    // Covers the places where a timer could be counted down once too early: one visited later in
    // the same phase, on the setter or on an instance after it, with or without a timer already
    // counting there.
    const Case cases[] = {
        {"its own later timer", Target::Self, -1, 1, 1},
        {"its own later timer, longer", Target::Self, -1, 1, 3},
        {"its own earlier-run timer again", Target::Self, -1, 0, 2},
        {"an instance after it with a timer running", Target::Later, 5, 1, 1},
        {"a running timer of an instance after it", Target::Later, 1, 1, 2},
        {"an instance after it with no timer", Target::Later, -1, 1, 1},
        {"an instance before it with a timer running", Target::Earlier, 5, 1, 1},
    };
    for (const Case& c : cases) {
        auto def = fixture::makeDefinition();
        def->addRoom(fixture::room("R"));
        World w(def, 1);
        w.start();
        // The order of creation matters: it puts the setter between the other two, which is what
        // "before" and "after" mean in the cases.
        Clock* before = &w.create<Clock>(0, 0);
        Clock& setter = w.create<Clock>(0, 0);
        Clock* after = &w.create<Clock>(0, 0);
        Clock& target = c.target == Target::Self ? setter : c.target == Target::Later ? *after : *before;
        if (c.target != Target::Self) setter.target = target.id();
        // Ten outlasts the six steps run below, so this timer cannot fire by itself. Where it is
        // also the timer being set, the handler replaces the 10 with 2 and it fires in step 3.
        if (c.running >= 0) target.alarm[static_cast<std::size_t>(c.running)] = 10;
        setter.alarm[0] = 1;
        setter.setAlarm = c.setAlarm;
        setter.setTo = c.setTo;
        // Enough for the latest expected firing, which is step 1 + 3 = 4.
        for (int i = 0; i < 6; ++i) w.step();
        ASSERT_EQ(setter.firstFired(0), 1) << c.what;
        // The setter's timer 0 fires in step 1 and the count begins with the next step, so a value
        // of 1 means step 2. Counting it down in the same step would bring it one step too early.
        const std::int64_t want = 1 + c.setTo;
        // When timer 0 sets itself again, firstFired(0) would give the step 1 firing, so the
        // second entry is checked instead: step 3 for a value of 2.
        if (c.target == Target::Self && c.setAlarm == 0) {
            ASSERT_GE(setter.fired.size(), 2u) << c.what;  // at step 1, then re-armed
            EXPECT_EQ(setter.fired[1].first, want) << c.what;
        } else {
            EXPECT_EQ(target.firstFired(c.setAlarm), want) << c.what;
        }
    }
}

// Its timer deactivates every other clock.
struct ClockStopper : Object<ClockStopper> {
    static void describe(TypeBuilder<ClockStopper>& b) { b.name("StepClockStopper"); }
    void onAlarm(int) override { world().deactivateType(typeOf<Clock>()); }
};

TEST(Step, ATimerOfAnInstanceDeactivatedEarlierInTheTimerPhaseWaitsUntilItIsActive) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    // Created before the clock so that its handler runs first and the clock is already inactive
    // when its own turn comes.
    w.create<ClockStopper>(0, 0).alarm[0] = 1;
    Clock& c = w.create<Clock>(0, 0);
    c.alarm[0] = 1;  // runs out in the same step as the stopper's
    c.alarm[1] = 5;
    w.step();
    EXPECT_TRUE(c.fired.empty());
    EXPECT_EQ(c.alarm[0], 1);  // as it stood: it never counted while inactive
    EXPECT_EQ(c.alarm[1], 5);
    // Step 2 passes with the clock still inactive. It is activated before step 3, where the
    // remaining 1 runs out, giving {3, 0}; timer 1 still has counts left.
    w.step();
    w.activateAll();
    w.step();
    EXPECT_EQ(c.fired, (std::vector<std::pair<std::int64_t, int>>{{3, 0}}));
}

struct Flash : Object<Flash> {
    static void describe(TypeBuilder<Flash>& b) { b.name("StepFlash").sprite("S_FIVE"); }
    void onAnimationEnd() override { world().destroy(*this); }
};

TEST(Step, AFiveFrameSpriteIsDrawnExactlyFiveTimesBeforeItsAnimationEnds) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    w.create<Flash>(100, 100);
    std::vector<int> frames;
    // Three steps more than there are frames, so a sixth drawing would show up in the list.
    for (int i = 0; i < 8; ++i) {
        w.step();
        for (const DrawCmd& c : w.drawList().room) frames.push_back(c.frame);
    }
    // Frame 0 is there because a step draws before it advances the frame. The fifth step draws
    // frame 4, then the animation ends and the handler removes the instance.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(w.exists<Flash>());
}

TEST(Step, FramesWrapAndASpriteChangeKeepsTheFrame) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    Instance& f = *w.create(typeOf<Joiner>(), 0, 0);
    f.setSprite(w.sprite("S_FIVE"));
    f.animSpeed = 0.5;
    for (int i = 0; i < 11; ++i) w.step();
    EXPECT_DOUBLE_EQ(f.frame, 0.5);  // 5.5 wrapped modulo 5
    // No step runs after this, so the check sees what setSprite itself does to the frame.
    f.frame = 3;
    f.setSprite(w.sprite("S_BLOCK"));
    EXPECT_DOUBLE_EQ(f.frame, 3);
}

TEST(Step, MotionDerivesSpeedAndDirectionAndKeepsTheDirectionAtRest) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    Instance& i = *w.create(typeOf<Joiner>(), 100, 100);
    // y grows downwards, so direction 90 gives a negative vertical speed.
    i.setMotion(90, 4);  // up the screen
    EXPECT_DOUBLE_EQ(i.vspeed(), -4);
    EXPECT_DOUBLE_EQ(i.hspeed(), 0);
    // With both components at zero no direction can be worked out from them, so the last one has
    // to be kept.
    i.setSpeed(0);
    EXPECT_DOUBLE_EQ(i.direction(), 90);
    i.setHspeed(-3);
    EXPECT_DOUBLE_EQ(i.direction(), 180);
    i.setHspeed(0);
    i.gravity = 0.5;  // down
    i.friction = 0;
    w.step();
    w.step();
    // Gravity is added before the move: step 1 gives speed 0.5 and y 100.5, step 2 gives speed 1.0
    // and y 101.5.
    EXPECT_DOUBLE_EQ(i.vspeed(), 1.0);
    EXPECT_DOUBLE_EQ(i.y, 101.5);
    EXPECT_DOUBLE_EQ(i.yprevious, 100.5);
    EXPECT_DOUBLE_EQ(i.x, 100);
}

// One handler gives the sled a speed; a later one in the same phase takes it
// out of the world and puts it back before anything reads its lists.
struct Sled : Object<Sled> {
    static void describe(TypeBuilder<Sled>& b) { b.name("StepSled").sprite("S_BLOCK"); }
};
struct SledPusher : Object<SledPusher> {
    static void describe(TypeBuilder<SledPusher>& b) { b.name("StepSledPusher"); }
    void onStep() override {
        // stepCount() is already 1 during the first step. The speed is given only once, so the
        // move in step 2 shows that it lasts.
        if (world().stepCount() == 1) world().find<Sled>()->setHspeed(3);
    }
};
struct SledToggler : Object<SledToggler> {
    static void describe(TypeBuilder<SledToggler>& b) { b.name("StepSledToggler"); }
    void onStep() override {
        if (world().stepCount() != 1) return;
        world().deactivateType(typeOf<Sled>());
        world().activateAll();
    }
};

TEST(Step, ASpeedGivenInOneHandlerMovesTheInstanceThoughALaterOneDeactivatedAndReactivatedIt) {
    auto def = fixture::makeDefinition();
    def->addType<Sled>();
    def->addType<SledPusher>();
    def->addType<SledToggler>();
    // The pusher is listed before the toggler, so the speed is already set when the sled is taken
    // out and put back.
    def->addRoom(fixture::room("R", {fixture::at("StepSled", 100, 100), fixture::at("StepSledPusher", 0, 0),
                                     fixture::at("StepSledToggler", 0, 0)}));
    World w(def, 1);
    w.start();
    w.step();
    const Sled& s = *w.find<Sled>();
    EXPECT_DOUBLE_EQ(s.x, 103);
    w.step();
    EXPECT_DOUBLE_EQ(w.find<Sled>()->x, 106);
    EXPECT_EQ(w.instanceAt(134, 110, typeOf<Sled>()), w.find<Sled>());  // filed where it now is
}

TEST(Step, ANegativeSpeedMovesAgainstTheDirectionAndKeepsIt) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    Instance& i = *w.create(typeOf<Joiner>(), 100, 100);
    // The sign stays in the speed and the direction remains 0, so the horizontal part is -5.
    i.setSpeed(-5);
    EXPECT_DOUBLE_EQ(i.speed(), -5);
    EXPECT_DOUBLE_EQ(i.direction(), 0);
    EXPECT_DOUBLE_EQ(i.hspeed(), -5);
    i.setSpeed(i.speed() + 1);  // slower, still backwards
    EXPECT_DOUBLE_EQ(i.speed(), -4);
    EXPECT_DOUBLE_EQ(i.direction(), 0);
    EXPECT_DOUBLE_EQ(i.hspeed(), -4);
    w.step();
    EXPECT_DOUBLE_EQ(i.x, 96);
    // Friction brings the speed towards zero, whatever its sign, and acts before the move: -4
    // becomes -3, and x goes from 96 to 93.
    i.friction = 1;
    w.step();
    EXPECT_DOUBLE_EQ(i.speed(), -3);
    EXPECT_DOUBLE_EQ(i.direction(), 0);
    EXPECT_DOUBLE_EQ(i.x, 93);
    i.friction = 0;
    i.setDirection(90);  // the signed speed is kept: it moves down the screen
    EXPECT_DOUBLE_EQ(i.speed(), -3);
    EXPECT_DOUBLE_EQ(i.vspeed(), 3);
    // With components -2 and 3 the speed becomes the positive length, about 3.6, and the direction
    // now points left and down, beyond 180.
    i.setHspeed(-2);  // a component sets speed and direction from the velocity
    EXPECT_DOUBLE_EQ(i.speed(), std::hypot(2.0, 3.0));
    EXPECT_GT(i.direction(), 180);
}

TEST(Step, DrawingIsByDepthHighestFirstThenCreationOrder) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    const double depths[] = {0, 100, -50, 100};
    for (int k = 0; k < 4; ++k) {
        // The x position tells the instances apart in the draw list. The two at depth 100, x 10
        // and 30, come first and in the order they were made.
        Instance* i = w.create(typeOf<PhasesPartner>(), 10.0 * k, 0);
        i->depth = depths[k];
    }
    w.step();
    std::vector<double> xs;
    for (const DrawCmd& c : w.drawList().room) xs.push_back(c.x);
    EXPECT_EQ(xs, (std::vector<double>{10, 30, 0, 20}));
}

// Frame to frame the painting order is kept and patched: after each change
// it is still exactly depth (highest first, not-a-number last) and then
// creation order, over what can be seen.
TEST(Step, TheDrawingOrderStaysExactFromFrameToFrame) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    struct Piece {
        Instance* inst;
        std::uint64_t made;
    };
    // Kept in creation order, which expected() relies on. A removed piece stays as a null entry so
    // that the indices used by the changes below still hold.
    std::vector<Piece> pieces;
    std::uint64_t made = 0;
    double nextX = 0;
    // Each piece gets its own x, by which the drawn order is read back.
    auto add = [&](double depth) {
        Instance* i = w.create(typeOf<PhasesPartner>(), nextX += 10, 0);
        i->depth = depth;
        pieces.push_back({i, made++});
    };
    // Their x positions run from 10 to 60, so the first expected order is 30, 60, 10, 20, 50, 40.
    for (const double d : {5.0, 5.0, 100.0, -3.0, 5.0, 40.0}) add(d);
    // Works the order out afresh from the pieces, as a yardstick for the order the world carries
    // from frame to frame.
    auto expected = [&] {
        std::vector<Piece> seen;
        for (const Piece& p : pieces)
            if (p.inst && p.inst->x < 1000) seen.push_back(p);
        // Only not-a-number differs from itself. Mapping it to the lowest key puts it last and
        // keeps the comparison a valid ordering for the sort.
        auto key = [](double d) { return d == d ? d : -HUGE_VAL; };
        // The sort is stable, so pieces of equal depth stay in creation order.
        std::stable_sort(seen.begin(), seen.end(),
                         [&](const Piece& a, const Piece& b) { return key(a.inst->depth) > key(b.inst->depth); });
        std::vector<double> xs;
        for (const Piece& p : seen) xs.push_back(p.inst->x);
        return xs;
    };
    auto drawn = [&] {
        std::vector<double> xs;
        for (const DrawCmd& c : w.drawList().room) xs.push_back(c.x);
        return xs;
    };
    // The changes build on one another in one world, so their order matters: the piece added after
    // the removal must come last among those at depth 5, not take the removed one's place.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a depth rises above all", [&] { pieces[3].inst->depth = 500; }},
        {"a depth ties another", [&] { pieces[2].inst->depth = 5; }},
        {"a depth that is not a number", [&] { pieces[0].inst->depth = std::nan(""); }},
        {"one leaves the view", [&] { pieces[4].inst->x += 5000; }},
        {"it comes back", [&] { pieces[4].inst->x -= 5000; }},
        {"one removed",
         [&] {
             w.destroy(*pieces[1].inst);
             // Cleared at once, as expected() would otherwise read an instance that has been
             // removed.
             pieces[1].inst = nullptr;
         }},
        {"a new one in its slot", [&] { add(5); }},
        {"two new ones, one deepest",
         [&] {
             add(1000);
             add(-1000);
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        w.step();
        EXPECT_EQ(drawn(), expected()) << what;
    }
}

}  // namespace
