// The beat, rei, meteor, star and dragon: keeping pace with the runner by
// the run speed alone, each mode's response to presses and releases, the
// sprite table, the star's steering and the dragon's lanes, smashed blocks
// and follower.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/named_types.h"
#include "effects/O_FLAMITA_XD.h"
#include "icons/O_DRAGON_PRIMARIO.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "level/O_MUERTE_01.h"
#include "level/O_ORBE_AMARILLO_IZQUIERDA.h"
#include "level/O_PORTAL_GRAVEDAD_INVERSA.h"
#include "modes/P_BALL_NORMAL.h"
#include "modes/P_BEAT_NORMAL.h"
#include "modes/P_DRAGON_NORMAL.h"
#include "modes/P_ESTRELLA_NORMAL.h"
#include "modes/P_GRAVITY_NORMAL.h"
#include "modes/P_METEOR_NORMAL.h"
#include "modes/P_NAVE_NORMAL.h"
#include "modes/P_REI_NORMAL.h"
#include "modes/P_VOIDER_NORMAL.h"
#include "modes/self_drawn.h"
#include "self_drawn_fixture.h"

namespace {

using game::ModeCode;
using Kind = eng::InputEventKind;

// Blocks alive, whether the run's cull left them active or not.
int blocksAlive(const eng::World& w) {
    // isA's result is added as 0 or 1. The loop visits every instance in the room, so callers
    // compare counts taken before and after rather than absolute numbers: the floor's blocks are
    // in the total too.
    int n = 0;
    for (const eng::Instance* i : w.allInstances()) n += i->isA(eng::typeOf<game::O_BLOQUE_SOLIDO>());
    return n;
}

// Gives an empty string when the index has no sprite record, so a comparison with an expected name
// fails as a normal test failure instead of dereferencing null.
std::string spriteName(eng::World& w, const eng::Instance& i) {
    const eng::SpriteInfo* s = w.spriteInfo(i.sprite);
    return s ? s->name : "";
}

// ---------------------------------------------------------------- keeping pace

enum class Pace { Beat, Rei, MeteorDive, MeteorHeld, Star };

// MeteorDive and MeteorHeld both reach the default branch and get the same meteor. The difference
// is made by the caller, which queues a PointerDown for the held case. The returned reference is
// only good while that instance lives, so tests that may lose the mode look it up again by id.
game::O_PLAYER_CONTROL& makePaceMode(lv::Run& run, Pace p) {
    switch (p) {
        case Pace::Beat:
            return sd::become<game::P_BEAT_NORMAL>(run, ModeCode::Beat);
        case Pace::Rei:
            return sd::become<game::P_REI_NORMAL>(run, ModeCode::Rei);
        case Pace::Star:
            return sd::become<game::P_ESTRELLA_NORMAL>(run, ModeCode::Star);
        default:
            return sd::become<game::P_METEOR_NORMAL>(run, ModeCode::Meteor);
    }
}

// Dropped from 120 px onto a floor of 200 blocks side by side, or risen onto
// such a ceiling under gravity -1, each mode settles and then keeps its
// distance to the runner exactly: the run speed and the engine's second move
// after each landing carry it over every seam.
TEST(SelfDrawnPace, OnAFloorOrACeilingOfBlocksTheDistanceToTheRunnerStaysFixed) {
    for (int gravedad : {1, -1}) {
        for (double speed : {0.25, 1.0, 5.0}) {
            for (Pace p : {Pace::Beat, Pace::Rei, Pace::MeteorDive, Pace::MeteorHeld}) {
                SCOPED_TRACE(testing::Message()
                             << "gravity " << gravedad << " speed " << speed << " mode " << static_cast<int>(p));
                lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
                eng::World& w = run.w();
                // The two settings are written straight into the game state before the mode is
                // made. The products of the loops give 24 separate runs, each with a fresh world,
                // so nothing carries over from one combination to the next.
                run.s().velocidad = speed;  // after the room's code, which sets 1
                run.s().gravedad = gravedad;
                run.step(gravedad == 1 ? 3 : 30);  // the cube up on the ceiling first
                game::O_PLAYER_CONTROL& made = makePaceMode(run, p);
                // Moves the mode away from its own ground. y grows downward, so under gravity 1
                // this lifts it by 120 and under gravity -1 it lowers it by 120, leaving the same
                // drop or rise to settle from.
                made.y -= 120 * gravedad;
                // The id is kept because the mode could be removed during the run. A lookup by id
                // then yields null and a clear failure, where the reference would dangle.
                const eng::InstanceId id = made.id();
                if (p == Pace::MeteorHeld) {
                    run.step(30);  // the dive onto its ground first
                    sd::pointer(run, Kind::PointerDown);
                }
                run.step(30);
                eng::Instance* m = w.get(id);
                ASSERT_NE(m, nullptr);
                if (p == Pace::MeteorHeld) {
                    // modo[0] reads 2 while the meteor is held level, so this confirms that the
                    // press took effect before the long measurement starts.
                    EXPECT_EQ(game::gs(w).modo[0], 2);
                }
                // Taken only after the settling steps. Each later step is compared with this first
                // offset and not with the step before, so tiny slips that add up over 300 steps
                // also break the 1e-6 bound.
                const double offset = m->x - sd::runnerX(w);
                for (int i = 0; i < 300; ++i) {
                    run.step();
                    m = w.get(id);
                    ASSERT_NE(m, nullptr) << "step " << i;
                    ASSERT_NEAR(m->x - sd::runnerX(w), offset, 1e-6) << "step " << i;
                }
                EXPECT_EQ(w.count<game::O_MUERTE_01>(), 0);
            }
        }
    }
}

// A teleport pair on the floor: each of the four comes back 50 px left of the
// exit and falls or dives to the floor. The beat, rei and meteor then run on
// further behind the runner, for good; the star flies back to its place on
// the screen.
TEST(SelfDrawnPace, AfterATeleportTheJumpersAndTheMeteorRunFurtherBehindAndTheStarReturns) {
    std::string level = lv::flatLevel("LVL_VANTOR_01", 200);
    level.insert(level.find("section a\n"), "E O_TELEPORT_ENTRADA dy=-128\nS O_TELEPORT_SALIDA\n");
    // The search is repeated because the inserted legend lines pushed the header further along.
    // "section a" with its newline is 10 characters, and a grid row is 201: 200 columns and a
    // newline. The entrance therefore goes to row 7, column 40, at grid + 1447, and the exit to
    // row 2 of the same column, at grid + 442.
    const std::size_t grid = level.find("section a\n") + 10;
    level[grid + 7 * 201 + 40] = 'E';
    level[grid + 2 * 201 + 40] = 'S';
    for (Pace p : {Pace::Beat, Pace::Rei, Pace::MeteorDive, Pace::MeteorHeld, Pace::Star}) {
        SCOPED_TRACE(static_cast<int>(p));
        lv::Run run(level);
        eng::World& w = run.w();
        run.step(3);
        sd::pointer(run, Kind::PointerMove, 100, 480);  // the star's height: just over the floor
        game::O_PLAYER_CONTROL& made = makePaceMode(run, p);
        made.y -= 100;  // made where the cube rests, it would meet the floor's side
        const eng::TypeId type = made.type();
        // Queued while the meteor is still in the air, with no settling steps first, unlike in the
        // floor and ceiling test.
        if (p == Pace::MeteorHeld) sd::pointer(run, Kind::PointerDown);
        run.step(30);
        ASSERT_NE(md::mode(w), nullptr);
        const double before = md::mode(w)->x - sd::runnerX(w);
        // A teleport shows itself as a change of instance: the mode that comes back has a new id.
        // The loop below waits for that change, or for the mode to vanish, which the null check
        // further down reports.
        const eng::InstanceId first = md::mode(w)->id();
        int steps = 0;
        while (md::mode(w) && md::mode(w)->id() == first && steps++ < 400) run.step();
        // The counter rises with each pass, so running out of passes leaves it at 401 and fails
        // here.
        ASSERT_LT(steps, 400) << "never teleported";
        run.step(60);  // back, and down on the floor
        game::O_PLAYER_CONTROL* back = md::mode(w);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->type(), type);
        // Measured anew after the teleport, because the gap to the runner is no longer the one in
        // before. From here it has to hold still again.
        const double after = back->x - sd::runnerX(w);
        for (int i = 0; i < 100; ++i) {
            run.step();
            // Compared as a pointer first: if the mode had been replaced or removed, reading x
            // through back on the next lines would touch a dead instance.
            ASSERT_EQ(md::mode(w), back) << "step " << i;
            if (p == Pace::Star) {
                // The target is asked for again at every step because the view moves with the run
                // and the star's place moves with it.
                ASSERT_NEAR(back->x, game::starTargetX(w), 1e-6) << "step " << i;
            } else {
                ASSERT_NEAR(back->x - sd::runnerX(w), after, 1e-6) << "step " << i;
            }
        }
        // The star is left out because it steers back to its screen place, so no lasting shift
        // remains. For the others the loss is about the 50 px of the teleport, with 15 px of
        // slack.
        if (p != Pace::Star) {
            EXPECT_NEAR(after, before - 50, 15);
        }
        EXPECT_EQ(w.count<game::O_MUERTE_01>(), 0);
    }
}

// ---------------------------------------------------------------- beat

TEST(Beat, AGroundPressJumpsAnAirPressSlamsAndShowsFrameZero) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    eng::World& w = run.w();
    run.step(3);
    auto& beat = sd::become<game::P_BEAT_NORMAL>(run, ModeCode::Beat);
    // Lifts the beat off the floor, so the 40 steps include a real fall and landing before the
    // ground pose is checked.
    beat.y -= 100;
    run.step(40);
    EXPECT_EQ(beat.frame, 0) << "the ground pose";
    EXPECT_EQ(beat.animSpeed, 0);
    run.press();
    run.step();
    // 18 up, then the pull of 1.4 from its last fall in the motion.
    EXPECT_DOUBLE_EQ(beat.vspeed(), -game::kBeatSpeed + game::kJumperGravity);
    run.release();
    run.step(4);
    EXPECT_EQ(beat.animSpeed, 1) << "animated in the air";
    run.press();
    run.step();
    // The slam sets the speed instead of adding to it. The beat was still carrying its jump, yet
    // the result is 18 down plus one pull of 1.4, which is 19.4.
    EXPECT_DOUBLE_EQ(beat.vspeed(), game::kBeatSpeed + game::kJumperGravity);
    // Stays false when no draw command belongs to the beat, so a beat that is not drawn at all
    // fails as well. The check reads the draw list rather than beat.frame, since what is shown in
    // that step is what counts.
    bool drawnAtZero = false;
    for (const eng::DrawCmd& c : w.drawList().room)
        if (c.owner == beat.serial()) drawnAtZero = c.frame == 0;
    EXPECT_TRUE(drawnAtZero);
    run.release();
    // A second slam straight after.
    run.step();
    run.press();
    run.step();
    // The same 19.4 again, although the beat was already falling fast: repeated slams do not build
    // up speed.
    EXPECT_DOUBLE_EQ(beat.vspeed(), game::kBeatSpeed + game::kJumperGravity);
}

// Turning the run and flipping the gravity each swap the normal and the GRAV sprite, and doing
// both cancels out. With dimension 1 and gravity -1 the normal sprite is back.
TEST(BeatAndRei, TheSpriteFollowsRunDirectionAndGravityByTheTable) {
    struct Row {
        int dimension, gravedad;
        const char *beat, *rei;
    };
    const Row rows[] = {{0, 1, "S_BEAT_NORMAL_01", "S_REI_NORMAL_01"},
                        {0, -1, "S_BEAT_GRAV_01", "S_REI_GRAV_01"},
                        {1, 1, "S_BEAT_GRAV_01", "S_REI_GRAV_01"},
                        {1, -1, "S_BEAT_NORMAL_01", "S_REI_NORMAL_01"}};
    for (const Row& r : rows) {
        for (bool rei : {false, true}) {
            SCOPED_TRACE(testing::Message() << r.dimension << " " << r.gravedad << (rei ? " rei" : " beat"));
            lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
            run.step(3);
            // The two branches return references to different classes, so one is cast to the
            // shared base. Without the cast the conditional expression has no common type and does
            // not compile.
            game::O_PLAYER_CONTROL& m =
                rei ? static_cast<game::O_PLAYER_CONTROL&>(sd::become<game::P_REI_NORMAL>(run, ModeCode::Rei))
                    : sd::become<game::P_BEAT_NORMAL>(run, ModeCode::Beat);
            m.y -= 100;
            run.step();
            // Both values change after the mode has already run a step, so the following step must
            // pick the sprite afresh rather than keep the one chosen when the mode was made.
            run.s().dimension = r.dimension;
            run.s().gravedad = r.gravedad;
            run.step();
            EXPECT_EQ(spriteName(run.w(), m), rei ? r.rei : r.beat);
        }
    }
}

// ---------------------------------------------------------------- rei

TEST(Rei, GroundPressJumpsAirPressGlidesAtTwoPointFourAndAReleaseEndsIt) {
    for (int gravedad : {1, -1}) {
        SCOPED_TRACE(gravedad);
        lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
        run.s().gravedad = gravedad;  // the room's code set 1: the cube falls to its ground first
        run.step(30);
        auto& rei = sd::become<game::P_REI_NORMAL>(run, ModeCode::Rei);
        // Away from its own ground in both cases: 100 up under gravity 1, 100 down under gravity
        // -1. The 40 steps then bring it to rest, which the next press needs in order to count as
        // a ground press.
        rei.y += gravedad * -100;
        run.step(40);
        run.press();
        run.step();
        run.release();
        // One pull of 1.4 is already taken off the jump in the step of the press. The factor
        // gravedad mirrors the whole sum, so under gravity -1 the jump goes down.
        EXPECT_DOUBLE_EQ(rei.vspeed(), gravedad * (-game::kReiJumpSpeed + game::kJumperGravity));
        run.step(12);
        run.press();
        run.step();
        // modo[2] is the glide flag: 1 while the press is held in the air, 0 again in the step
        // that handles the release.
        EXPECT_EQ(run.s().modo[2], 1);
        for (int i = 0; i < 5; ++i) {
            // Measures the distance really moved and not vspeed. It is 2.4 in each of the five
            // steps, 12 px in total, so the pull of gravity does not accumulate during the glide.
            const double y = rei.y;
            run.step();
            EXPECT_NEAR(rei.y - y, gravedad * 2.4, 1e-9) << "sinks toward its ground";
        }
        run.release();
        run.step();
        EXPECT_EQ(run.s().modo[2], 0);
    }
}

// Both events are queued before a single step, so that step has to work through the press and the
// release together. A glide left on here would have no later release to end it.
TEST(Rei, APressAndAReleaseInOneStepStartAndEndTheGlide) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    run.step(3);
    auto& rei = sd::become<game::P_REI_NORMAL>(run, ModeCode::Rei);
    rei.y -= 150;
    run.step(2);
    run.press();
    run.release();
    run.step();
    EXPECT_EQ(run.s().modo[2], 0);
    // 1.5 lies just above a single pull of 1.4, so the speed must have built up over more than one
    // step of falling.
    EXPECT_GT(rei.vspeed(), 1.5) << "falling freely, not gliding";
}

// ---------------------------------------------------------------- meteor

TEST(Meteor, HoldFliesLevelWithAFlamePerPressAndTheReleaseFlipsTheDive) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    eng::World& w = run.w();
    run.step(3);
    auto& meteor = sd::become<game::P_METEOR_NORMAL>(run, ModeCode::Meteor);
    meteor.y -= 200;
    run.step();
    EXPECT_DOUBLE_EQ(meteor.vspeed(), 10) << "dives at the run speed";
    // Touch points 0 and 1 go down in separate steps, and each press adds its own flame. The
    // second press changes neither the height nor the held state.
    sd::pointer(run, Kind::PointerDown, 500, 300, 0);
    run.step();
    // Read after the step that handles the press, so the rest of the dive before it is not counted
    // against level flight.
    const double level = meteor.y;
    EXPECT_EQ(w.count<game::O_FLAMITA_XD>(), 1);
    sd::pointer(run, Kind::PointerDown, 600, 300, 1);
    run.step();
    EXPECT_EQ(w.count<game::O_FLAMITA_XD>(), 2) << "two points, two flames";
    run.step(5);
    EXPECT_DOUBLE_EQ(meteor.y, level) << "level flight";
    EXPECT_EQ(run.s().modo[0], 2);
    // Only point 1 is lifted while point 0 is still down. That one release is enough to end the
    // hold: both flames go, modo[0] returns to 0 and the gravity flips once.
    sd::pointer(run, Kind::PointerUp, 600, 300, 1);
    run.step();
    EXPECT_EQ(w.count<game::O_FLAMITA_XD>(), 0);
    EXPECT_EQ(run.s().gravedad, -1);
    EXPECT_EQ(run.s().modo[0], 0);
    // Noted after the step of the release, so the next step shows one full step of the reversed
    // dive: 10 px up where it was 10 px down before.
    const double y = meteor.y;
    run.step();
    EXPECT_DOUBLE_EQ(meteor.y - y, -10) << "the dive reversed";
}

TEST(Meteor, AReleaseWithoutAPressStillFlipsTheGravity) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    run.step(3);
    run.press();  // held since before the meteor
    run.step();
    // Made while the button is already down, so the meteor never receives a press of its own. The
    // two steps after it show that a button merely held does not change the gravity.
    sd::become<game::P_METEOR_NORMAL>(run, ModeCode::Meteor).y -= 200;
    run.step(2);
    EXPECT_EQ(run.s().gravedad, 1);
    run.release();
    run.step();
    EXPECT_EQ(run.s().gravedad, -1);
    // The old press gave no flame either, so none may be left once the release has been handled.
    EXPECT_EQ(run.w().count<game::O_FLAMITA_XD>(), 0);
}

// ---------------------------------------------------------------- star

TEST(Star, StepsTwentyFivePixelsTowardTheTargetOrLandsOnIt) {
    // Speed code 0: the runner and the view stand, so only the steering moves it.
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    run.s().velocidad = 0;
    eng::World& w = run.w();
    run.step(3);
    auto& star = sd::become<game::P_ESTRELLA_NORMAL>(run, ModeCode::Star);
    sd::pointer(run, Kind::PointerMove, 100, 250);
    // Can be read once before the loop because the view does not move at speed 0. In a moving run
    // the target would have to be read again each step.
    const double tx = game::starTargetX(w);
    const double ty = 250;  // the view stands at the room's top
    int steps = 0;
    // Exact comparison of doubles works as the end condition because the last step puts the star
    // on the target itself and not merely near it. The limit of 60 steps stops the loop if it
    // never arrives.
    while ((star.x != tx || star.y != ty) && steps < 60) {
        const double x = star.x, y = star.y;
        const double before = std::hypot(tx - x, ty - y);
        run.step();
        ++steps;
        // Only full steps are checked for length and direction. From 60 px away the star would go
        // 25, then 25, and the last 10 in one landing, which is shorter than a full step and so
        // skipped here. The second check is a cross product: zero means the move lies on the line
        // to the target.
        if (before > game::kStarStep) {
            EXPECT_NEAR(std::hypot(star.x - x, star.y - y), game::kStarStep, 1e-9);
            // Along the line to the target.
            EXPECT_NEAR((star.x - x) * (ty - y) - (star.y - y) * (tx - x), 0, 1e-6);
        }
    }
    EXPECT_EQ(star.x, tx);
    EXPECT_EQ(star.y, ty);
    // The pointer stands at x 100, yet the target is at 650: the pointer steers only the star's
    // height, and x comes from the view.
    EXPECT_NEAR(tx, 650, 1e-9);
    // The pointer's last place holds without further events.
    run.step(3);
    EXPECT_EQ(star.y, ty);
}

TEST(Star, AStepThatWouldMeetASolidIsNotTaken) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    run.s().velocidad = 0;
    run.step(3);
    // The target is inside the floor: every step toward it dips into the floor.
    sd::pointer(run, Kind::PointerMove, 100, 560);
    auto& star = sd::become<game::P_ESTRELLA_NORMAL>(run, ModeCode::Star);
    // Noted before the first step, so the comparison covers every move from the place where the
    // star was made.
    const double x = star.x, y = star.y;
    run.step(5);
    // x has to stay as well, although only the downward part of the step leads into the floor. A
    // step is taken whole or not at all; the star does not slide along the surface toward its
    // target.
    EXPECT_EQ(star.x, x);
    EXPECT_EQ(star.y, y);
}

TEST(Star, TheTurnOrbReversesTheRunOnButtonOnePressesOnly) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    run.s().velocidad = 0;
    eng::World& w = run.w();
    run.step(3);
    auto& star = sd::become<game::P_ESTRELLA_NORMAL>(run, ModeCode::Star);
    sd::pointer(run, Kind::PointerMove, 100, 250);
    // Forty steps of 25 px cover up to 1000 px, enough to reach the target. The star then rests
    // there, and an orb made at its place stays overlapped for the whole test.
    run.step(40);
    w.create<game::O_ORBE_AMARILLO_IZQUIERDA>(star.x, star.y);
    run.step();
    EXPECT_EQ(run.s().dimension, 0) << "overlap alone does nothing";
    // The cases build on each other and their order matters: the first press turns the run from 0
    // to 1, the second turns it back to 0, and the right button leaves that 0 alone. The second
    // turn also shows that the orb is not used up by the first.
    struct Case {
        Kind down, up;
        int dimensionAfter;
    };
    const Case cases[] = {{Kind::PointerDown, Kind::PointerUp, 1},
                          {Kind::PointerDown, Kind::PointerUp, 0},
                          {Kind::RightDown, Kind::RightUp, 0}};
    for (const Case& c : cases) {
        sd::pointer(run, c.down, 100, 250);
        run.step();
        EXPECT_EQ(run.s().dimension, c.dimensionAfter);
        run.step(2);  // held: no further turn
        EXPECT_EQ(run.s().dimension, c.dimensionAfter);
        // The release makes the next case's event a fresh press. It keeps y at 250, so the star's
        // target, and with it the overlap with the orb, does not move.
        sd::pointer(run, c.up, 100, 250);
        run.step();
    }
}

// ---------------------------------------------------------------- dragon

TEST(Dragon, FliesOnItsLaneAndAPressSwapsLanesWithTheFollowerNextStep) {
    for (int gravedad : {1, -1}) {
        SCOPED_TRACE(gravedad);
        lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
        eng::World& w = run.w();
        run.s().gravedad = gravedad;
        run.step(30);
        auto& dragon = sd::become<game::P_DRAGON_NORMAL>(run, ModeCode::Dragon);
        // Lanes are measured from the top of the view, not from the room. Gravity picks the lane:
        // 1 gives the upper one and -1 the lower one.
        const double upper = w.view().y + game::kDragonUpperLane, lower = w.view().y + game::kDragonLowerLane;
        EXPECT_EQ(dragon.y, gravedad == 1 ? upper : lower);
        run.step(5);
        EXPECT_EQ(dragon.y, gravedad == 1 ? upper : lower);
        // The runner advances 10 px per step at speed 1. The dragon copies its x before that
        // motion, so at the end of the step it is 10 behind.
        EXPECT_EQ(dragon.x, sd::runnerX(w) - 10) << "the runner's x before its motion";
        run.press();
        run.step();
        run.release();
        EXPECT_EQ(dragon.y, gravedad == 1 ? upper : lower) << "the swap comes next step";
        run.step();
        EXPECT_EQ(dragon.y, gravedad == 1 ? lower : upper);
        game::O_DRAGON_PRIMARIO* f = w.find<game::O_DRAGON_PRIMARIO>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->y, dragon.y);
        // The follower matches the runner's x after the motion, so it stands 10 px ahead of the
        // dragon while sharing its new height in the same step.
        EXPECT_EQ(f->x, sd::runnerX(w));
    }
}

TEST(Dragon, APortalAndAPressInOneStepTheyActInThatOrder) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    eng::World& w = run.w();
    run.step(3);
    auto& dragon = sd::become<game::P_DRAGON_NORMAL>(run, ModeCode::Dragon);
    run.step();
    // Placed so that the dragon meets it in the very step that also handles the press.
    w.create<game::O_PORTAL_GRAVEDAD_INVERSA>(dragon.x + 10, dragon.y - 60);
    run.press();
    run.step();
    // The order decides the result. Portal first gives -1 and the press turns it to 1; press first
    // would give -1 and the portal would leave it at -1.
    EXPECT_EQ(run.s().gravedad, 1) << "the portal set -1, the press flipped it";
    // The lane follows the gravity one step late, so its height is read after a further step.
    run.step();
    EXPECT_EQ(dragon.y, w.view().y + game::kDragonUpperLane);
}

// Five blocks across the upper lane: each smashed with its own burst as the
// dragon passes, which stays on its lane and alive; the bursts lie behind
// every instance but the backdrop in the picture.
TEST(Dragon, ARowOfBlocksAcrossTheLaneGivesABurstAndARemovalEach) {
    std::string level = lv::flatLevel("LVL_VANTOR_01", 200);
    // Row 2 of the grid (y 128 to 192) holds the blocks, columns 12 to 16.
    const std::size_t grid = level.find("section a\n") + 10;
    // Each row takes 201 characters with its newline, so row 2 starts 402 after the grid's first
    // character.
    const std::size_t row2 = grid + 2 * 201;
    for (int c = 12; c <= 16; ++c) level[row2 + c] = '#';
    lv::Run run(level);
    eng::World& w = run.w();
    run.step(3);
    auto& dragon = sd::become<game::P_DRAGON_NORMAL>(run, ModeCode::Dragon);
    const int blocks = blocksAlive(w);
    int bursts = 0;
    bool behind = true;
    for (int i = 0; i < 120; ++i) {
        run.step();
        ASSERT_TRUE(w.exists<game::P_DRAGON_NORMAL>()) << "step " << i;
        EXPECT_EQ(dragon.y, w.view().y + game::kDragonUpperLane);
        int fresh = 0;
        // A particle has age 0 only at the end of the step that made it, so each is counted once.
        // Dividing by the particles per burst turns the count into bursts begun in this step, also
        // when two blocks break together.
        for (const eng::BurstParticle& p : w.burstParticles()) fresh += p.age == 0;
        bursts += fresh / eng::Bursts::kParticles;
        const auto& room = w.drawList().room;
        // room.size() stands for "no instance found yet", which keeps the comparison below true
        // when nothing but the backdrop and bursts is drawn.
        std::size_t firstInstance = room.size(), lastBurst = 0;
        for (std::size_t k = 0; k < room.size(); ++k) {
            // The list is in drawing order, so a lower index lies further back. Burst particles
            // are the rectangles without an owner, and the backdrop is told apart by its depth
            // because it may lie behind them.
            const bool backdrop = room[k].depth >= eng::Bursts::kBackdropDepth;
            if (room[k].owner != 0 && !backdrop && firstInstance == room.size()) firstInstance = k;
            if (room[k].kind == eng::DrawKind::Rect && room[k].owner == 0) lastBurst = k;
        }
        // Steps without particles are skipped, as lastBurst means nothing then. One wrong step
        // makes the flag false for good.
        if (!w.burstParticles().empty()) behind = behind && lastBurst < firstInstance;
    }
    EXPECT_EQ(bursts, 5);
    EXPECT_EQ(blocksAlive(w), blocks - 5);
    EXPECT_TRUE(behind);
    EXPECT_EQ(w.count<game::O_MUERTE_01>(), 0);
}

TEST(Dragon, ANewDragonLeavesOneFollowerAndTheCubeLeavesItStandingUntilCulled) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    eng::World& w = run.w();
    run.step(3);
    sd::become<game::P_DRAGON_NORMAL>(run, ModeCode::Dragon);
    run.step(3);
    // A second dragon while the first one's follower is still there. The count after the next step
    // has to be one, not two.
    sd::become<game::P_DRAGON_NORMAL>(run, ModeCode::Dragon);
    run.step();
    EXPECT_EQ(w.count<game::O_DRAGON_PRIMARIO>(), 1);
    // In these tests P_BALL_NORMAL goes with ModeCode::Cube, and P_GRAVITY_NORMAL with
    // ModeCode::Ball.
    sd::become<game::P_BALL_NORMAL>(run, ModeCode::Cube);
    game::O_DRAGON_PRIMARIO* f = w.find<game::O_DRAGON_PRIMARIO>();
    ASSERT_NE(f, nullptr);
    const eng::InstanceId id = f->id();
    const double x = f->x, y = f->y;
    // Twenty steps at 10 px move the run 200 px, well within the view. The 150 after that add
    // 1500, more than the view's width of 1024, so the standing follower drops out behind.
    run.step(20);
    f = w.find<game::O_DRAGON_PRIMARIO>();
    ASSERT_NE(f, nullptr) << "still in view";
    EXPECT_EQ(f->x, x);
    EXPECT_EQ(f->y, y);
    run.step(150);
    // The two lookups differ: find passes over instances that the cull made inactive, while
    // getEvenInactive still reaches them by id.
    EXPECT_EQ(w.find<game::O_DRAGON_PRIMARIO>(), nullptr) << "left behind and culled";
    EXPECT_NE(w.getEvenInactive(id), nullptr) << "but not removed";
}

// Through real portals: a mini size portal, then the dragon's. The follower
// is drawn at 0.5 in the step it is made and at the published 0.25 from its
// first step on, for the whole stint; a big portal taken as the dragon
// changes the dragon, not the follower.
TEST(Dragon, EnteredMiniTheFollowerIsDrawnAtHalfThenAQuarterForTheStint) {
    std::string level = lv::flatLevel("LVL_VANTOR_01", 200);
    const std::size_t legend = level.find("section a\n");
    level.insert(legend, "m O_PORTAL_TAMANO_MINI dy=-128\nD O_PORTAL_DRAGON dy=-128\nB O_PORTAL_TAMANO_GRANDE\n");
    // Searched again after the insertion, since the old offset now points at the new legend lines.
    // The later row7 - 6 * 201 + 20 is row 1, column 20.
    const std::size_t row7 = level.find("section a\n") + 10 + 7 * 201;
    level[row7 + 5] = 'm';
    level[row7 + 9] = 'D';
    level[row7 - 6 * 201 + 20] = 'B';  // row 1: across the upper lane
    lv::Run run(level);
    eng::World& w = run.w();
    // Reads the scale from the draw list, that is, what is really shown in the step. A follower
    // that is not drawn gives -1, which matches neither expected scale.
    auto followerScale = [&] {
        for (const eng::DrawCmd& c : w.drawList().room)
            if (w.spriteInfo(c.sprite) && w.spriteInfo(c.sprite)->name == "S_DRAGON_PRIMARIO") return c.xscale;
        return -1.0;
    };
    int i = 0;
    while (!w.exists<game::P_DRAGON_NORMAL>() && i++ < 200) run.step();
    ASSERT_TRUE(w.exists<game::P_DRAGON_NORMAL>());
    EXPECT_EQ(followerScale(), 0.5) << "the step it is made";
    // 120 steps at 10 px are 1200 px. Columns are 64 px wide, so from the dragon's portal in
    // column 9 this leads well past the big portal in column 20, and the follower's scale is
    // checked before and after it.
    for (int k = 0; k < 120; ++k) {
        run.step();
        ASSERT_EQ(followerScale(), 0.25) << "step " << k;
    }
    EXPECT_EQ(w.find<game::P_DRAGON_NORMAL>()->tamano, 0.75) << "the big portal was taken";
}

// The star across a level three screens long: it holds its place on the
// screen however far the view has run, also with the view zoomed out.
TEST(Star, AcrossThreeScreensItStaysAtItsScreenPlaceAlsoZoomed) {
    for (bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed);
        // 48 columns of 64 px make 3072 px, three views of 1024.
        lv::Run run(lv::flatLevel("LVL_VANTOR_01", 48));
        eng::World& w = run.w();
        run.step(3);
        if (zoomed) {
            // A view of 1280 by 718.75, set before the star is made. The star's distance from the
            // left edge is a share of the view's width, so it grows by the same factor of 1.25.
            w.view().w = 1024 * 1.25;
            w.view().h = 575 * 1.25;
        }
        sd::pointer(run, Kind::PointerMove, 100, 250);
        auto& star = sd::become<game::P_ESTRELLA_NORMAL>(run, ModeCode::Star);
        star.y -= 100;
        run.step(30);
        int steps = 0;
        // Runs until the right edge of the view is within 1 px of the room's end. The limit of 400
        // ends the loop if the view gets stuck.
        while (w.view().x + w.view().w < w.roomWidth() - 1 && steps < 400) {
            run.step();
            ++steps;
            ASSERT_TRUE(w.exists<game::P_ESTRELLA_NORMAL>()) << "step " << steps;
            ASSERT_NEAR(star.x - w.view().x, game::kStarScreenX * w.view().w / game::kStarScreenWidth, 1e-6)
                << "step " << steps;
        }
        EXPECT_GT(w.view().x, 1024) << "the view has run past a screen";
    }
}

// ---------------------------------------------------------------- layers

TEST(SelfDrawnLayers, AShipsLayersStandAtTheChangeUntilALayeredModeAndNoVoiderLayerOutlivesIt) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 200));
    eng::World& w = run.w();
    run.step(3);
    md::become<game::P_NAVE_NORMAL>(run, ModeCode::Ship).y -= 150;
    run.step(3);
    const char* shipLayers[] = {"O_NAVE_PRIMARIA", "O_NAVE_SECUNDARIA", "O_CUBE_NAVE_01", "O_CUBE_NAVE_XD"};
    sd::become<game::P_BEAT_NORMAL>(run, ModeCode::Beat);
    eng::Instance* ship = game::findNamed(w, "O_NAVE_PRIMARIA");
    ASSERT_NE(ship, nullptr);
    // Read right after the change and before any step, so the comparison after ten steps shows
    // whether the layer still follows the player.
    const double x = ship->x, y = ship->y;
    run.step(10);
    for (const char* l : shipLayers) EXPECT_EQ(w.count(game::typeNamed(l)), 1) << l;
    ship = game::findNamed(w, "O_NAVE_PRIMARIA");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->x, x) << "left standing at the change";
    EXPECT_EQ(ship->y, y);
    sd::become<game::P_GRAVITY_NORMAL>(run, ModeCode::Ball);
    // Counted without a step in between: the layers have to be gone as soon as the new mode has
    // been made.
    for (const char* l : shipLayers) EXPECT_EQ(w.count(game::typeNamed(l)), 0) << l;

    sd::become<game::P_VOIDER_NORMAL>(run, ModeCode::Voider);
    run.step(2);
    EXPECT_GT(w.count(game::typeNamed("O_VOIDER_PRIMARIO")), 0);
    sd::become<game::P_ESTRELLA_NORMAL>(run, ModeCode::Star);
    run.step();
    // Unlike the ship's layers under the beat, the voider's three must not stay behind when a
    // self-drawn mode takes over. They get one step to disappear.
    for (const char* l : {"O_VOIDER_PRIMARIO", "O_VOIDER_SECUNDARIO", "O_VOIDER_TERCERO"})
        EXPECT_EQ(w.count(game::typeNamed(l)), 0) << l;
}

}  // namespace
