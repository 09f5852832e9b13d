// The practice checkpoints: numbered whole-state slots on Z or a press, a
// counter stepped back on X or a press, and the practice music.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/O_MUSICA_KALVORIN.h"
#include "core/defaults.h"
#include "core/registration.h"
#include "core/sound_numbers.h"
#include "level/O_GG.h"
#include "level/level_fixture.h"
#include "level/pause/P_PRATICE.h"
#include "level/practice/O_MUSICA_PRACTICA.h"
#include "level/practice/O_PRACTICE_SYSTEM.h"
#include "level/practice/O_QUITA_ORBE.h"
#include "level/tools_fixture.h"

namespace {

// Where the two buttons stand in the unzoomed view.
constexpr double kSystemX = 1024 / 2.56, kQuitaX = 1024 / 1.56, kButtonsY = 575 / 1.4;

// Drives a bare room that holds just the two practice objects. key and tap each queue an event,
// step, queue the release and step again, so one input always costs two steps; the step count in
// the counter test relies on that.
class Practice {
public:
    // Both objects are placed at (0, 0) because their place here does not matter: they take their
    // spots from the view, so a test steps once before it taps them.
    Practice() : run_({tools::placed("O_PRACTICE_SYSTEM", 0, 0), tools::placed("O_QUITA_ORBE", 0, 0)}) {}
    tools::Bare& run() { return run_; }

    // One key press and its release, over two steps.
    void key(char letter) {
        // Press and release go in before separate steps, so the key is down for one whole step
        // instead of changing twice within one.
        tools::queueKey(run_.w(), letter, true);
        run_.step();
        tools::queueKey(run_.w(), letter, false);
        run_.step();
    }
    // A tap on the picture at (x, y).
    void tap(double x, double y) {
        pointer(eng::InputEventKind::PointerDown, x, y);
        run_.step();
        pointer(eng::InputEventKind::PointerUp, x, y);
        run_.step();
    }
    // Only queues the event; nothing reacts until the caller steps. The coordinates are relative
    // to the view, not the room, so they stay the same when the view moves.
    void pointer(eng::InputEventKind k, double x, double y) {
        eng::InputEvent e;
        e.kind = k;
        e.x = x;
        e.y = y;
        run_.w().queueInput(e);
    }
    // Names come in the order of the log and repeats are kept, so comparing with a list checks
    // order and number of saves as well as the slots.
    std::vector<std::string> slotsWritten() const {
        std::vector<std::string> out;
        for (const eng::Request& r : run_.w().log())
            if (r.kind == eng::RequestKind::Save) out.push_back(r.text);
        return out;
    }

private:
    // Mutable because Bare::w() is not const, while slotsWritten() is and needs the log.
    mutable tools::Bare run_;
};

// Both ends are included, so slotRange(2, 49) gives 48 names; from above to gives an empty list.
std::vector<std::string> slotRange(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) {
        // "save", two digits and the closing zero take 7 bytes; snprintf would cut a longer number
        // short instead of writing past the array.
        char name[8];
        std::snprintf(name, sizeof name, "save%02d", n);
        out.push_back(name);
    }
    return out;
}

TEST(PracticeCheckpoints, CounterSlotsAndMessages) {
    enum Input { Z, X, PressCheckpoint, PressStepBack };
    struct Case {
        const char* name;
        std::optional<double> start;  // the counter at start; none: as creation leaves it (1)
        std::vector<std::pair<Input, int>> inputs;
        double counter;
        std::vector<std::string> slots;
        int messages;
    };
    // The counter goes up first and the slot takes the new number: from 1, the first Z writes
    // save02 and the 48th save49. With 51 presses the last three find the counter at 49 and give a
    // message each. Two X from 1 go to 0 and stay, so the next Z writes save01. The row at 60 sees
    // only the net result of one Z and one X.
    const Case cases[] = {
        {"48 presses fill save02 to save49", {}, {{Z, 48}}, 49, slotRange(2, 49), 0},
        {"the 49th and every later press only say so", {}, {{Z, 51}}, 49, slotRange(2, 49), 3},
        {"two steps back from 1 stop at 0", {}, {{X, 2}, {Z, 1}}, 1, {"save01"}, 0},
        {"a press on the checkpoint acts like Z", {}, {{PressCheckpoint, 2}}, 3, slotRange(2, 3), 0},
        {"a press on the step-back acts like X", {}, {{PressStepBack, 1}, {Z, 1}}, 1, {"save01"}, 0},
        {"a counter from a loaded state that is not whole saves nothing", 2.5, {{Z, 1}}, 3.5, {}, 0},
        {"past the slots saves nothing", 60, {{Z, 1}, {X, 1}}, 60, {}, 0},
        {"and steps back from below 1 do nothing", 0.5, {{X, 1}}, 0.5, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Practice p;
        // The room has already started inside the constructor, so this overwrites the 1 that
        // creation left there.
        if (c.start) p.run().s().save = *c.start;
        p.run().step();
        // One for the step just above, then two for each input: 48 presses end at step 97.
        int steps = 1;
        for (auto [input, times] : c.inputs) {
            for (int i = 0; i < times; ++i, steps += 2) {
                switch (input) {
                    case Z:
                        p.key('z');
                        break;
                    case X:
                        p.key('x');
                        break;
                    case PressCheckpoint:
                        p.tap(kSystemX, kButtonsY);
                        break;
                    case PressStepBack:
                        p.tap(kQuitaX, kButtonsY);
                        break;
                }
            }
        }
        EXPECT_EQ(p.run().s().save[0], c.counter);
        EXPECT_EQ(p.slotsWritten(), c.slots);
        EXPECT_EQ(p.run().count(eng::RequestKind::MessageBox), c.messages);
        for (const eng::Request& r : p.run().w().log()) {
            if (r.kind == eng::RequestKind::MessageBox) {
                EXPECT_EQ(r.text, "Coming soon :v");
            }
        }
        // The message box holds nothing up: the run steps on.
        EXPECT_EQ(p.run().w().stepCount(), steps);
    }
}

// Every checkpoint reads back as a whole-state save, holding its own number.
TEST(PracticeCheckpoints, EverySlotLoadsBack) {
    Practice p;
    p.run().step();
    for (int i = 0; i < 48; ++i) p.key('z');
    for (const std::string& slot : slotRange(2, 49)) {
        SCOPED_TRACE(slot);
        // Zero is the number of no slot in the range, so a load that restored nothing would fail
        // the last check instead of passing on the value left by the slot before.
        p.run().s().save = 0;
        p.run().w().loadState(slot);
        p.run().step();
        // The load has to be the last request of its step, since the next check reads that same
        // entry.
        ASSERT_EQ(p.run().w().log().back().kind, eng::RequestKind::Load);
        EXPECT_EQ(p.run().w().log().back().number, 1);
        // Dropping the four letters of "save" leaves the number, and stoi reads it in base ten
        // despite the leading zero: "save08" gives 8.
        EXPECT_EQ(p.run().s().save[0], std::stoi(slot.substr(4)));
    }
}

TEST(PracticeCheckpoints, ButtonsStandOnTheirSpotsAndGrowWhileHeld) {
    Practice p;
    // The view is moved off the origin so that buttons at fixed room positions would fail: the
    // checkpoint belongs at 300 + 400 = 700.
    p.run().w().view().x = 300;
    p.run().w().view().y = -40;
    p.run().step();
    auto* checkpoint = p.run().w().find<game::O_PRACTICE_SYSTEM>();
    auto* back = p.run().w().find<game::O_QUITA_ORBE>();
    ASSERT_TRUE(checkpoint && back);
    EXPECT_DOUBLE_EQ(checkpoint->x, 300 + kSystemX);
    EXPECT_DOUBLE_EQ(back->x, 300 + kQuitaX);
    EXPECT_DOUBLE_EQ(back->y, -40 + kButtonsY);
    p.pointer(eng::InputEventKind::PointerDown, kSystemX, kButtonsY);
    // Two steps under one press: the size is set to 1.1 and does not multiply up to 1.21.
    p.run().step(2);
    EXPECT_DOUBLE_EQ(checkpoint->xscale, 1.1);
    EXPECT_DOUBLE_EQ(back->xscale, 1);
    // No release is sent. Sliding off the picture is enough to bring it back to its size, even
    // with the pointer still down.
    p.pointer(eng::InputEventKind::PointerMove, 10, 10);
    p.run().step();
    EXPECT_DOUBLE_EQ(checkpoint->xscale, 1);
    EXPECT_DOUBLE_EQ(checkpoint->yscale, 1);
}

TEST(PracticeCheckpoints, OnlyFixedSlotNames) {
    using game::O_PRACTICE_SYSTEM;
    EXPECT_EQ(O_PRACTICE_SYSTEM::slotName(1), "save01");
    EXPECT_EQ(O_PRACTICE_SYSTEM::slotName(49), "save49");
    // 0 and 50 lie just outside the slots and 7.5 between two of them. 1e300 fits no integer type,
    // so the range has to be checked on the double before any conversion. Text and an empty value
    // give no name either.
    for (eng::Value v : {eng::Value(0), eng::Value(50), eng::Value(-1), eng::Value(7.5), eng::Value(1e300),
                         eng::Value("../kalvorin"), eng::Value()})
        EXPECT_EQ(O_PRACTICE_SYSTEM::slotName(v), std::nullopt);
}

// The pause screen's practice picture answers a press with its size only:
// no practice object appears and no checkpoint is written.
TEST(PracticeCheckpoints, ThePausePictureStartsNone) {
    static const auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(def->errors().empty()) << def->errors().front();
    eng::World w(def, 1);
    game::prepareDirectStart(w);
    w.start("N_KALVORIN_01");
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) w.step();
    };
    step(20);
    // queueKey turns '\b' into the Back key, which opens the pause screen here.
    tools::queueKey(w, '\b', true);
    step(1);
    tools::queueKey(w, '\b', false);
    step(2);
    ASSERT_EQ(game::gs(w).pause[0], 1);
    const auto* picture = w.find<game::P_PRATICE>();
    ASSERT_NE(picture, nullptr);
    // Unlike Practice::pointer, this also runs the step that handles the event.
    auto pointer = [&](eng::InputEventKind k) {
        eng::InputEvent e;
        e.kind = k;
        e.x = 156;
        e.y = 320;
        w.queueInput(e);
        step(1);
    };
    pointer(eng::InputEventKind::PointerDown);
    EXPECT_DOUBLE_EQ(picture->scale, 1.1);  // the press reached it
    pointer(eng::InputEventKind::PointerUp);
    // Gives anything the press might have set off half a second's worth of steps at 60 a second to
    // show up before the checks for absence.
    step(30);
    EXPECT_FALSE(w.exists<game::O_PRACTICE_SYSTEM>());
    EXPECT_FALSE(w.exists<game::O_QUITA_ORBE>());
    EXPECT_FALSE(w.exists<game::O_MUSICA_PRACTICA>());
    for (const eng::Request& r : w.log()) EXPECT_NE(r.kind, eng::RequestKind::Save);
    EXPECT_EQ(game::gs(w).pause[0], 1);
}

TEST(PracticeMusic, LoopsThePracticeTuneInPlaceOfTheLevelMusic) {
    for (int sonido : {0, 1}) {
        SCOPED_TRACE(sonido == 0 ? "sound on" : "muted");
        tools::Bare run({tools::placed("O_MUSICA_KALVORIN", 0, 0), tools::placed("O_MUSICA_PRACTICA", 0, 0)});
        run.s().sonido = sonido;
        // A value chosen to be recognised: it must still be 5 after the tune has run and the room
        // has been left.
        run.s().practixd = 5;
        // Both sounds are started first, so that finding them silent later shows they were
        // stopped.
        run.w().playSound(game::kSOUND_MUERTE);
        run.w().playSound(game::kMenu_SC);
        run.step(120);
        EXPECT_FALSE(run.w().exists<game::O_MUSICA_KALVORIN>());
        EXPECT_FALSE(run.w().isSoundPlaying(game::kSOUND_MUERTE));
        EXPECT_FALSE(run.w().isSoundPlaying(game::kMenu_SC));
        int loops = 0, plays = 0;
        for (const eng::Request& r : run.w().log()) {
            if (r.number != static_cast<double>(game::kPRACTICE)) continue;
            // Each comparison adds 0 or 1. Over 120 steps the total must be a single loop request,
            // so the tune is neither started again each step nor played as a one-shot.
            loops += r.kind == eng::RequestKind::SoundLoop;
            plays += r.kind == eng::RequestKind::SoundPlay;
        }
        EXPECT_EQ(loops, sonido == 0 ? 1 : 0);
        EXPECT_EQ(plays, 0);
        EXPECT_EQ(run.w().isSoundPlaying(game::kPRACTICE), sonido == 0);
        // Leaving or restarting the room runs no removal handler: no
        // completion, the practice switch untouched.
        run.w().restartRoom();
        run.step();
        run.w().gotoRoom("MENU_PRINCIPAL");
        run.step(2);
        EXPECT_FALSE(run.w().exists<game::O_GG>());
        EXPECT_EQ(run.s().practixd[0], 5);
    }
}

}  // namespace
