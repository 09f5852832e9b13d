// Handler inheritance, instance mouse events, where an instance created by an
// event handler joins, and the view following its target.
#include <gtest/gtest.h>

#include "fixtures.h"

using namespace eng;
using fixture::note;
using fixture::trace;

namespace {

// Handlers of small object types write a word into the shared trace, and the tests of handlers
// compare it whole, so a missing, doubled or misplaced event fails as surely as a wrong one. The
// trace outlives a world, so it is cleared just before each step under test, once instances exist
// and input is queued. The block sprite gives instances a 32x32 area for the collisions, mouse
// hits and room edge events. The view test at the end needs no trace: it moves its target and
// reads where the view stands after each step.
struct Target : Object<Target> {
    static void describe(TypeBuilder<Target>& b) { b.name("EvTarget").sprite("S_BLOCK"); }
};
struct Base : Object<Base> {
    static void describe(TypeBuilder<Base>& b) { b.name("EvBase").sprite("S_BLOCK").collision(&Base::hit); }
    void onStep() override { note("base step"); }
    void onEndStep() override { note("base end"); }
    void hit(Target&) { note("base hit"); }
};
struct Child : Object<Child, Base> {
    // The collision is with Target, as in Base, so hitOwn takes the place of Base::hit although
    // the two methods have different names.
    static void describe(TypeBuilder<Child>& b) { b.name("EvChild").sprite("S_BLOCK").collision(&Child::hitOwn); }
    void onStep() override { note("child step"); }  // replaces the parent's wholly
    void hitOwn(Target&) { note("child hit"); }
};
struct Grandchild : Object<Grandchild, Child> {
    // Has no handler of its own: step and collision come from Child, the end step from Base, two
    // levels up.
    static void describe(TypeBuilder<Grandchild>& b) { b.name("EvGrandchild"); }
};

TEST(Events, AChildsHandlerReplacesItsParentsAndTheRestIsInherited) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    w.create<Target>(0, 0);
    Instance& g = w.create<Grandchild>(0, 0);
    // The description of Grandchild names no sprite, so the block is set here; its mask must
    // overlap the target at the same spot for the collision to happen.
    g.setSprite(w.sprite("S_BLOCK"));
    trace().clear();
    w.step();
    // Also fixes the order inside a step: step, collision, end step. A "base step" or "base hit"
    // here would mean that a replaced handler still ran.
    EXPECT_EQ(trace(), (std::vector<std::string>{"child step", "child hit", "base end"}));
    // "Every instance of Base" reaches its descendants.
    EXPECT_EQ(w.count<Base>(), 1);
    EXPECT_EQ(w.find<Child>(), &g);
    // An inherited handler counts as defined: Grandchild gets its step from Child, while Target
    // has none anywhere.
    EXPECT_TRUE(TypeRegistry::global().info(typeOf<Grandchild>()).defines(Event::Step));
    EXPECT_FALSE(TypeRegistry::global().info(typeOf<Target>()).defines(Event::Step));
}

struct Button : Object<Button> {
    static void describe(TypeBuilder<Button>& b) { b.name("EvButton").sprite("S_BLOCK"); }
    void onMousePressed() override { note("pressed"); }
    void onMouseHeld() override { note("held"); }
    void onMouseReleased() override { note("released"); }
    void onMouseEnter() override { note("enter"); }
    void onMouseLeave() override { note("leave"); }
    // Unlike the other handlers here, this one answers a release anywhere, also when the pointer
    // is off the button.
    void onGlobalMouseReleased() override { note("global released"); }
};

TEST(Events, MouseEventsHitTestPointerZeroThroughTheView) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R", {}, 4000, 575));
    World w(def, 1);
    w.start();
    w.view().x = 1000;  // the button at room x 1100 shows at overlay x 100
    w.create<Button>(1100, 100);
    // Input is queued in overlay coordinates; the view's offset is added when the step tests for
    // hits, so x 110 means room x 1110, inside the button's 1100 to 1132.
    auto send = [&](InputEventKind k, double x, double y) { w.queueInput(InputEvent{k, 0, x, y, Key::None, {}}); };
    struct Stage {
        std::vector<std::pair<InputEventKind, double>> input;  // at overlay (x, 110)
        std::vector<std::string> want;
    };
    // The stages run in one world, each starting from the pointer state the last one left. The
    // press at 500 therefore gives "leave" but no "pressed", and the tap at 120 gives "enter"
    // because the pointer was away before. The last stage is silent: the pointer still rests on
    // the button, but nothing is held or entered anew.
    const Stage stages[] = {
        {{{InputEventKind::PointerMove, 110}}, {"enter"}},
        {{{InputEventKind::PointerDown, 110}}, {"held", "pressed"}},
        {{}, {"held"}},
        {{{InputEventKind::PointerUp, 110}}, {"released", "global released"}},
        {{{InputEventKind::PointerDown, 500}}, {"leave"}},
        {{{InputEventKind::PointerUp, 500}}, {"global released"}},
        // A tap shorter than a step still counts, as held for that one step.
        {{{InputEventKind::PointerDown, 120}, {InputEventKind::PointerUp, 120}},
         {"held", "pressed", "released", "enter", "global released"}},
        {{}, {}},
    };
    for (std::size_t n = 0; n < std::size(stages); ++n) {
        for (auto [k, x] : stages[n].input) send(k, x, 110);
        trace().clear();
        w.step();
        EXPECT_EQ(trace(), stages[n].want) << "stage " << n;
    }
}

// Answers the events that come after the ones that create it in a phase.
struct Answerer : Object<Answerer> {
    static void describe(TypeBuilder<Answerer>& b) { b.name("EvAnswerer").sprite("S_BLOCK"); }
    void onKeyReleased(Key) override { note("key released"); }
    void onGlobalMouseReleased() override { note("mouse released"); }
    void onRoomBoundary() override { note("boundary"); }
};
// Creates an answerer from a key press, a mouse press, or being outside the room.
struct Creator : Object<Creator> {
    static void describe(TypeBuilder<Creator>& b) { b.name("EvCreator").sprite("S_BLOCK"); }
    void onKeyPressed(Key) override { world().create<Answerer>(100, 100); }
    void onGlobalMousePressed() override { world().create<Answerer>(100, 100); }
    void onOutsideRoom() override { world().create<Answerer>(-16, 100); }  // across the room's left edge
};

// The first step must create an answerer that stays silent, although an event it handles comes
// later in the same phase. The second step shows what is left for it: the input was used up, but
// lying across the room's edge still holds, so only the last case answers.
TEST(Events, AnInstanceCreatedInAPhaseAnswersNoneOfThatPhasesLaterEvents) {
    struct Case {
        const char* what;
        double creatorX;
        std::vector<InputEvent> input;
        std::vector<std::string> next;  // what it answers in the step after
    };
    const InputEvent keyDown{InputEventKind::KeyDown, 0, 0, 0, Key::Space, {}};
    const InputEvent keyUp{InputEventKind::KeyUp, 0, 0, 0, Key::Space, {}};
    const InputEvent down{InputEventKind::PointerDown, 0, 500, 300, Key::None, {}};
    const InputEvent up{InputEventKind::PointerUp, 0, 500, 300, Key::None, {}};
    // The third case mixes both devices, so that an instance made by a key press must not answer
    // the mouse release either. In the last, x -200 puts the creator's block at -200 to -168,
    // wholly outside the room.
    const Case cases[] = {
        {"a key press, then its release", 100, {keyDown, keyUp}, {}},
        {"a mouse press, then its release", 100, {down, up}, {}},
        {"a key press, then a mouse release", 100, {keyDown, down, up, keyUp}, {}},
        {"outside the room, then the room boundary", -200, {}, {"boundary"}},
    };
    for (const Case& c : cases) {
        auto def = fixture::makeDefinition();
        def->addRoom(fixture::room("R"));
        World w(def, 1);
        w.start();
        w.create<Creator>(c.creatorX, 100);
        for (const InputEvent& e : c.input) w.queueInput(e);
        trace().clear();
        w.step();
        EXPECT_TRUE(w.exists<Answerer>()) << c.what;
        EXPECT_EQ(trace(), std::vector<std::string>{}) << c.what;
        // The creator goes first, or the one at x -200 would make another answerer in the second
        // step.
        w.destroyAll<Creator>();
        trace().clear();
        w.step();
        EXPECT_EQ(trace(), c.next) << c.what;
    }
}

TEST(Events, TheViewFollowsItsTargetWithinBordersAndStaysInTheRoom) {
    auto def = fixture::makeDefinition();
    RoomData r = fixture::room("R", {}, 3000, 1000);
    r.view.follow = "EvTarget";
    r.view.borderX = 200;
    r.view.borderY = 100;
    def->addType<Target>();
    def->addRoom(r);
    World w(def, 1);
    w.start();
    Target& t = w.create<Target>(500, 300);
    struct Case {
        double tx, ty, vx, vy;
    };
    // The cases share one world, so each view starts where the last one ended. For x 900 it moves
    // to 900 - (1024 - 200) = 76. For x 2950 the border alone would give 2126, but the room ends
    // the view at 3000 - 1024 = 1976. For x 100 it would be 100 - 200 = -100, held at 0.
    const Case cases[] = {
        {500, 300, 0, 0},        // inside the borders: the view stays
        {900, 300, 76, 0},       // 200 px from the right edge of 1024
        {2950, 900, 1976, 425},  // clamped to the room's far corner
        {100, 50, 0, 0},         // clamped to the room's start
    };
    for (const Case& c : cases) {
        t.x = c.tx;
        t.y = c.ty;
        w.step();
        EXPECT_DOUBLE_EQ(w.view().x, c.vx) << c.tx;
        EXPECT_DOUBLE_EQ(w.view().y, c.vy) << c.ty;
    }
}

}  // namespace
