// Orbs, pads and the boost flame under each vehicle: the throw replaces the
// vertical speed alike, and each mode's own bounds and pull decide what is
// left of it a step later (the ship's bounds, the UFO's fall cap, the swing's
// cap away from its ground, the wave without gravity); the flight orbs'
// flame rides with the modes that carry it and stays behind the others.
#include <gtest/gtest.h>

#include <string>

#include "core/named_types.h"
#include "effects/O_FLAMITA_XD.h"
#include "level/mode_table.h"
#include "modes/mode_fixture.h"

namespace {

using game::ModeCode;

// The player in mid-air as the mode of `code`, a touch held since before it
// was made (so no press acts), gravity `gravedad`, running at speed code v.
lv::Run midAir(ModeCode code, int gravedad, double v) {
    lv::Run run(md::restingLevel());
    run.step(8);
    run.s().velocidad = v;
    run.s().gravedad = gravedad;
    md::mode(run.w())->y = 300;
    run.press();
    run.step();
    const game::ModeRow* row = nullptr;
    for (const game::ModeRow& r : game::kModeTable)
        if (r.code == code) row = &r;
    game::O_PLAYER_CONTROL& p = md::becomeType(run, game::modeType(*row), code);
    p.y = 300;
    return run;
}

// The piece placed over the player: orbs by their centre, pads by the cell
// whose floor they lie on.
eng::Instance* placeOver(eng::World& w, const char* piece, const game::O_PLAYER_CONTROL& p) {
    const bool pad = std::string(piece).rfind("O_TRAMPOLIN", 0) == 0;
    return game::createNamed(w, piece, pad ? p.x - 32 : p.x, pad ? p.y - 56 : p.y);
}

struct Throw {
    ModeCode mode;
    // The vertical speed a step after the yellow orb (up 14), the black orb
    // (down 25) and the high pad (up 30), under gravity 1, a touch held.
    double yellow, black, pad;
};

TEST(Throws, EachModeKeepsWhatItsOwnBoundsAndPullLeaveOfAnOrbOrPadThrow) {
    const Throw cases[] = {
        // Pull 1.4 toward the ground.
        {ModeCode::Cube, -12.6, 26.4, -28.6},
        {ModeCode::Ball, -12.6, 26.4, -28.6},
        {ModeCode::Robot, -12.6, 26.4, -28.6},
        {ModeCode::Spider, -12.6, 26.4, -28.6},
        {ModeCode::Voider, -12.6, 26.4, -28.6},
        // Bounded to 12 either way, then held: 0.5 away from the ground.
        {ModeCode::Ship, -12.5, 11.5, -12.5},
        // Falls no faster than 8 before its pull of 0.75.
        {ModeCode::Ufo, -13.25, 8.75, -29.25},
        // No faster than 15 away from its ground, none toward; pull 0.6.
        {ModeCode::Swing, -13.4, 25.6, -14.4},
        // No gravity: the throw stays.
        {ModeCode::Wave, -14, 25, -30},
    };
    const struct {
        const char* piece;
        double thrown;
        double Throw::*after;
    } pieces[] = {{"O_ORBE_AMARILLO", -14, &Throw::yellow},
                  {"O_ORBE_NEGRO", 25, &Throw::black},
                  {"O_TRAMPOLIN_ALTO", -30, &Throw::pad}};
    for (const Throw& c : cases) {
        for (const auto& piece : pieces) {
            for (int gravedad : {1, -1}) {
                SCOPED_TRACE(std::string(piece.piece) + " mode " + std::to_string(static_cast<int>(c.mode)) +
                             " gravity " + std::to_string(gravedad));
                lv::Run run = midAir(c.mode, gravedad, 0);
                eng::World& w = run.w();
                game::O_PLAYER_CONTROL* p = md::mode(w);
                eng::Instance* placed = placeOver(w, piece.piece, *p);
                run.step();
                ASSERT_EQ(md::mode(w), p);
                EXPECT_DOUBLE_EQ(p->vspeed(), gravedad * piece.thrown);
                w.destroy(*placed);
                run.step();
                EXPECT_NEAR(p->vspeed(), gravedad * (c.*piece.after), 1e-9);
            }
        }
    }
}

TEST(Throws, TheFlightOrbsFlameRidesWithTheModesThatCarryItAndStaysBehindTheOthers) {
    struct Case {
        ModeCode mode;
        bool carries;
    };
    const Case cases[] = {{ModeCode::Cube, true},  {ModeCode::Ship, true},    {ModeCode::Ufo, true},
                          {ModeCode::Ball, true},  {ModeCode::Voider, true},  {ModeCode::Robot, false},
                          {ModeCode::Wave, false}, {ModeCode::Spider, false}, {ModeCode::Swing, false}};
    for (const Case& c : cases) {
        for (const char* orb : {"O_ORBE_VUELO_DIAGONAL", "O_ORBE_VUELO_RECTO"}) {
            SCOPED_TRACE(std::string(orb) + " mode " + std::to_string(static_cast<int>(c.mode)));
            // Running, so that the wave moves up and down.
            lv::Run run = midAir(c.mode, 1, 1);
            eng::World& w = run.w();
            game::O_PLAYER_CONTROL* p = md::mode(w);
            eng::Instance* placed = placeOver(w, orb, *p);
            run.step();
            auto* flame = w.find<game::O_FLAMITA_XD>();
            ASSERT_NE(flame, nullptr);
            const double madeY = flame->y;
            w.destroy(*placed);
            // Each carrier moves the flame before its own motion: a step behind.
            double before = p->y;
            for (int i = 0; i < 4; ++i) {
                before = p->y;
                run.step();
            }
            ASSERT_EQ(md::mode(w), p);
            ASSERT_NE(w.find<game::O_FLAMITA_XD>(), nullptr) << "the flight goes on in the air";
            if (c.carries) {
                EXPECT_DOUBLE_EQ(flame->y, before);
            } else {
                EXPECT_DOUBLE_EQ(flame->y, madeY);
                EXPECT_NE(p->y, madeY) << "the mode has moved on";
            }
        }
    }
}

// The two flights move only the cube and the UFO: up 10 a step (with the
// pull still acting, so 8.6 and 9.25) and level; the others fly as before.
TEST(Throws, OnlyTheCubeAndTheUfoFlyTheFlightOrbsCourse) {
    struct Case {
        ModeCode mode;
        double rising, straight;  // the vertical speed two steps on
    };
    const Case cases[] = {{ModeCode::Cube, -8.6, 0}, {ModeCode::Ufo, -9.25, 0}};
    for (const Case& c : cases) {
        for (int gravedad : {1, -1}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " gravity " + std::to_string(gravedad));
            for (const char* orb : {"O_ORBE_VUELO_DIAGONAL", "O_ORBE_VUELO_RECTO"}) {
                lv::Run run = midAir(c.mode, gravedad, 0);
                eng::World& w = run.w();
                game::O_PLAYER_CONTROL* p = md::mode(w);
                eng::Instance* placed = placeOver(w, orb, *p);
                run.step();
                w.destroy(*placed);
                run.step(2);
                const bool rising = std::string(orb) == "O_ORBE_VUELO_DIAGONAL";
                EXPECT_NEAR(p->vspeed(), gravedad * (rising ? c.rising : c.straight), 1e-9) << orb;
            }
        }
    }
    // The robot, the ball and the voider fall under the flight as without it.
    for (ModeCode m : {ModeCode::Robot, ModeCode::Ball, ModeCode::Voider}) {
        SCOPED_TRACE(static_cast<int>(m));
        lv::Run flown = midAir(m, 1, 0), plain = midAir(m, 1, 0);
        placeOver(flown.w(), "O_ORBE_VUELO_RECTO", *md::mode(flown.w()));
        flown.step(3);
        plain.step(3);
        EXPECT_GT(md::mode(flown.w())->vspeed(), 0);
        EXPECT_DOUBLE_EQ(md::mode(flown.w())->vspeed(), md::mode(plain.w())->vspeed());
    }
}

}  // namespace
