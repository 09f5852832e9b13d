// What the pieces show: the boost flame, the orbs' sparks and rings, the
// level colour theme (with pieces that pass a view edge between two steps)
// and the decorations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/named_types.h"
#include "effects/O_COLOR.h"
#include "effects/O_FLAMITA_XD.h"
#include "effects/O_FONDOS_ANIMADOS.h"
#include "effects/O_ONDA.h"
#include "effects/O_PARTICULA_ACTS.h"
#include "effects/T_BLANCO.h"
#include "level/O_MUERTE_01.h"
#include "level/O_PINCHO_01.h"
#include "level/O_PISO_01.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/level_fixture.h"
#include "level/object294.h"

namespace {

// The search is by the base type, so it finds the player whichever mode it runs as. Callers use
// the result without a null check, so they step the level first and need a player in the world.
game::O_PLAYER_CONTROL* player(eng::World& w) {
    return static_cast<game::O_PLAYER_CONTROL*>(w.find(eng::typeOf<game::O_PLAYER_CONTROL>()));
}

// The draw commands of one sprite in the last frame.
std::vector<eng::DrawCmd> drawn(eng::World& w, const char* sprite) {
    // The result holds copies of the commands, so a caller can keep stepping the world without
    // losing them. Only the room list is searched, and a sprite not drawn there gives an empty
    // vector.
    std::vector<eng::DrawCmd> out;
    const eng::SpriteId s = w.sprite(sprite);
    for (const eng::DrawCmd& c : w.drawList().room)
        if (c.sprite == s) out.push_back(c);
    return out;
}

// The fixture starts in low detail, where sparks and rings are not made at all. Clearing pobre
// turns the detail on, which the tests of effects depend on.
lv::Run detailedLevel(int columns = 60) {
    return lv::Run(lv::flatLevel("LVL_VANTOR_01", columns), [](game::GameState& s) { s.pobre = 0; });
}

TEST(Flame, PointsAlongTheFlightByItsTable) {
    struct Case {
        int dimension, modo, gravedad;
        double angle;  // NAN: no angle (the flame goes)
    };
    // Turning gravity over negates the angle of modo 1 (45 becomes -45) and leaves modo 2 alone,
    // while dimension 1 points the flame the other way. Modo 0 has no angle under either setting.
    const Case cases[] = {{0, 1, 1, 45},   {0, 1, -1, -45}, {0, 2, 1, 0},    {0, 2, -1, 0},  {1, 1, 1, -225},
                          {1, 1, -1, 225}, {1, 2, 1, 180},  {1, 2, -1, 180}, {0, 0, 1, NAN}, {1, 0, -1, NAN}};
    for (const Case& c : cases) {
        game::GameState s;
        s.dimension = c.dimension;
        s.modo[0] = c.modo;
        s.gravedad = c.gravedad;
        const std::optional<double> a = game::flameAngle(s);
        // NAN compares unequal even to itself, so an expected absence is found with isnan and
        // matched against the empty optional. The angle itself is compared only when there is one.
        EXPECT_EQ(a.has_value(), !std::isnan(c.angle)) << c.dimension << c.modo << c.gravedad;
        if (a) {
            EXPECT_EQ(*a, c.angle);
        }
    }
}

TEST(Flame, TakesColour1FromTheEffectPaletteAndStaysUntintedPastIt) {
    for (auto [colour, blend] : {std::pair{24, 8421440u}, std::pair{30, eng::kWhite}}) {
        lv::Run run = detailedLevel();
        // The blend is read straight after create with no step between, so the colour and the
        // flight mode have to be in place before the flame exists.
        run.s().color[1] = colour;
        run.s().modo[0] = 2;
        auto& f = run.w().create<game::O_FLAMITA_XD>(300, 300);
        EXPECT_EQ(f.blend, blend) << colour;
        EXPECT_EQ(f.alpha, 1);
    }
}

TEST(Flame, AHeldFlightOrbRingsEveryStepWithOneFlameWhichTheReleaseRemovesAndThePauseLeavesInPlace) {
    lv::Run run = detailedLevel();
    eng::World& w = run.w();
    // Speed code 0 keeps the level still, so the player stays on the orb placed at its position
    // and each later step is a contact step.
    run.s().velocidad = 0;
    run.step(3);
    game::O_PLAYER_CONTROL* p = player(w);
    eng::Instance* orb = game::createNamed(w, "O_ORBE_VUELO_RECTO", p->x, p->y);
    run.press();
    // This baseline is taken after the press but before the first contact step. The loop then
    // expects it to grow by exactly one a step, which works because a ring outlives these five
    // steps.
    int rings = w.count<game::O_ONDA>();
    for (int k = 0; k < 5; ++k) {
        run.step();
        EXPECT_EQ(w.count<game::O_ONDA>(), ++rings);
        EXPECT_EQ(w.count<game::O_FLAMITA_XD>(), 1);
    }
    // With the orb gone there is no contact left to start the flight again, so what follows
    // depends only on the pause and the release.
    w.destroy(*orb);
    // While the runner is inactive (the pause) the flame keeps its x.
    auto* flame = w.find<game::O_FLAMITA_XD>();
    const double x = flame->x;
    // Moving the runner by 100 px makes a flame that still followed it show up as a changed x.
    // Without the shift the comparison would pass either way.
    w.find<game::object294>()->x += 100;
    w.deactivateType(eng::typeOf<game::object294>());
    run.step();
    EXPECT_EQ(flame->x, x);
    // Everything has to be active again before the release, since the step after it must both end
    // the flight and remove the flame.
    w.activateAll();
    run.release();
    run.step();
    EXPECT_FALSE(w.exists<game::O_FLAMITA_XD>()) << "the release ends the flight and the flame in one step";
}

TEST(Sparks, AnOrbMakesTwoAStepEachDrawn31TimesFadingAndShrinkingThroughZero) {
    lv::Run run = detailedLevel();
    eng::World& w = run.w();
    run.s().velocidad = 0;
    run.step(3);
    game::createNamed(w, "O_ORBE_VERDE_SALTO", 500, 200);
    run.step();
    EXPECT_EQ(w.count<game::O_PARTICULA_ACTS>(), 2);
    // Follow one spark made at scale 0.33 through every frame it is drawn in.
    auto& spark = w.create<game::O_PARTICULA_ACTS>(500, 200);
    // A fixed starting scale makes the end value predictable: 31 steps of 0.04 take 0.33 down to
    // -0.91, so the spark passes through zero and ends mirrored.
    spark.xscale = spark.yscale = 0.33;
    const eng::InstanceId id = spark.id();
    std::vector<double> alphas, scales;
    for (int k = 0; k < 40 && w.get(id); ++k) {
        run.step();
        // The spark may remove itself during the step, so it is looked up again by id before its
        // fields are read. That keeps the step in which it goes out of the samples.
        eng::Instance* s = w.get(id);
        if (!s) break;
        alphas.push_back(s->alpha);
        scales.push_back(s->xscale);
        EXPECT_EQ(s->blend, 65280u) << "lime on orb 114";
    }
    // Alpha starts at 1 and loses 0.03 a step, which gives 0.97 in the first sample and 0.97 - 30
    // * 0.03 = 0.07 in the thirty-first.
    ASSERT_EQ(alphas.size(), 31u);
    EXPECT_NEAR(alphas.front(), 0.97, 1e-9);
    EXPECT_NEAR(alphas.back(), 0.07, 1e-9);
    EXPECT_NEAR(scales.back(), -0.91, 1e-9);
    // Two sparks a step, each living for 31 samples, settle at 62 at once. The loop ran long
    // enough to reach that level.
    EXPECT_GE(w.count<game::O_PARTICULA_ACTS>(), 62);
    EXPECT_FALSE(drawn(w, "S_PARTICULA_ACTS").empty());
}

TEST(Rings, ARingIsDrawn19TimesFromATenthToFullSizeNeverAboveInItsOrbsRingColour) {
    struct Case {
        const char* orb;
        std::uint32_t ring;
    };
    for (const Case& c : {Case{"O_ORBE_VUELO_DIAGONAL", 32768u}, Case{"O_ORBE_VERDE_SALTO", 32768u},
                          Case{"O_ORBE_NARANJA", 4235519u}}) {
        SCOPED_TRACE(c.orb);
        lv::Run run = detailedLevel();
        eng::World& w = run.w();
        run.s().velocidad = 0;
        run.step(3);
        game::createNamed(w, c.orb, 500, 200);
        auto& ring = w.create<game::O_ONDA>(500, 200);
        const eng::InstanceId id = ring.id();
        // The list starts with the scale at creation, before any step, so 19 entries mean 18
        // steps. Going from 0.1 to 1 in them is 0.05 a step on average.
        std::vector<double> scales{ring.xscale};
        for (int k = 0; k < 30; ++k) {
            run.step();
            eng::Instance* r = w.get(id);
            if (!r) break;
            EXPECT_EQ(r->blend, c.ring);
            scales.push_back(r->xscale);
        }
        ASSERT_EQ(scales.size(), 19u);
        EXPECT_DOUBLE_EQ(scales.front(), 0.1);
        EXPECT_NEAR(scales.back(), 1, 1e-9);
        // The small allowance covers rounding that builds up in repeated additions. A ring that
        // overshot full size by a real step would still fail.
        for (double s : scales) EXPECT_LE(s, 1 + 1e-9);
    }
}

TEST(Sparks, InLowDetailNoSparkOrRingIsMadeOrDrawn) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 60));  // the fixture's low detail
    eng::World& w = run.w();
    run.s().velocidad = 0;
    run.step(3);
    game::O_PLAYER_CONTROL* p = player(w);
    // The orb lies on the player and the button is held, the same contact that makes rings in full
    // detail. Zero counts therefore come from the detail setting and not from a missing touch.
    game::createNamed(w, "O_ORBE_VUELO_DIAGONAL", p->x, p->y);
    run.press();
    run.step(10);
    EXPECT_EQ(w.count<game::O_PARTICULA_ACTS>(), 0);
    EXPECT_EQ(w.count<game::O_ONDA>(), 0);
    EXPECT_TRUE(drawn(w, "S_PARTICULA_ACTS").empty());
    EXPECT_TRUE(drawn(w, "S_ONDA").empty());
}

TEST(Theme, Trigger12ThemesWhatIsActiveAndPiecesComingIntoViewLater) {
    lv::Run run = detailedLevel(120);
    eng::World& w = run.w();
    run.step(3);
    game::O_PLAYER_CONTROL* p = player(w);
    auto* spikeInView = static_cast<game::O_PINCHO_01*>(game::createNamed(w, "O_PINCHO_01", p->x + 300, 64));
    auto* floorFar = static_cast<game::O_PISO_01*>(game::createNamed(w, "O_PISO_01", 5000, 0));
    auto* spikeFar = static_cast<game::O_PINCHO_01*>(game::createNamed(w, "O_PINCHO_01", 5000, 64));
    // Five dots 4 px apart: whatever the view's phase, one of them never
    // straddles the view's edge at a step.
    std::vector<game::O_COLOR*> colourFar;
    for (int k = 0; k < 5; ++k)
        colourFar.push_back(static_cast<game::O_COLOR*>(game::createNamed(w, "O_COLOR", 4000 + 4 * k, 100)));
    auto* colourInView = static_cast<game::O_COLOR*>(game::createNamed(w, "O_COLOR", p->x + 200, 100));
    run.step();  // the runner culls the far ones
    ASSERT_FALSE(spikeFar->active());
    const eng::InstanceId trigger = game::createNamed(w, "O_CAMBIO_COLOR_12", p->x - 32, p->y - 32)->id();
    run.step();
    // The lookup includes inactive instances, so null means the trigger was really removed and not
    // just culled.
    EXPECT_EQ(w.getEvenInactive(trigger), nullptr);
    EXPECT_EQ(run.s().color[0], 12);
    EXPECT_EQ(spikeInView->sprite, w.sprite("S_MIGO_01"));
    // Frames count from 0, so level colour 12 shows as frame 11.
    EXPECT_EQ(spikeInView->frame, 11);
    EXPECT_EQ(colourInView->blend, 16664941u);
    for (double depth : {5000.0, 150000.0, 1000.0}) {
        // A level need not have a layer at each of these depths. Those it lacks are skipped, and
        // those it has must carry the theme colour.
        if (auto layer = w.tileLayer(depth)) {
            EXPECT_EQ(layer->blend, 16664941u) << depth;
        }
    }
    if (auto* bg = w.find<game::O_FONDOS_ANIMADOS>()) {
        const std::string name = w.spriteInfo(bg->sprite) ? w.spriteInfo(bg->sprite)->name : "";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. An instance without a sprite gives an empty name and fails it.
        EXPECT_EQ(name.rfind("S_FONDO_ANIMADO_4", 0), 0u) << name;
    }
    // At speed code 5 the view moves 20 px a step: a 16 px dot may never
    // straddle its edge, and still takes the colour coming in.
    run.s().velocidad = 5;
    // The loop ends once the right edge of the view is past the far pieces at 5000. The limit of
    // 400 steps, 8000 px at this speed, stops it from hanging if the run halts.
    for (int k = 0; k < 400 && w.view().x + w.view().w < 5100; ++k) run.step();
    for (game::O_COLOR* dot : colourFar) EXPECT_EQ(dot->blend, 16664941u) << dot->x;
    EXPECT_EQ(spikeFar->frame, 11);
    EXPECT_EQ(spikeFar->sprite, w.sprite("S_MIGO_01"));
    EXPECT_NE(floorFar->sprite, w.sprite("B_01")) << "a floor piece has no view-edge handler";
}

TEST(Theme, LevelColour0ChangesNothingAndADeathBringsBackThePlacedLook) {
    lv::Run run = detailedLevel(120);
    eng::World& w = run.w();
    run.s().velocidad = 5;
    run.step(3);
    auto* dot = static_cast<game::O_COLOR*>(game::createNamed(w, "O_COLOR", 3000, 100));
    // A blend set by hand makes any recolouring visible, even one to white, when the dot comes
    // into view.
    dot->blend = 255;
    auto* spike = static_cast<game::O_PINCHO_01*>(game::createNamed(w, "O_PINCHO_01", 3000, 64));
    const eng::SpriteId placed = spike->sprite;
    for (int k = 0; k < 150; ++k) run.step();
    // The two checks prove that the whole 16 px dot, from 3000 to 3016, is in view. Otherwise an
    // unchanged look could just mean that the pieces had not arrived yet.
    ASSERT_LT(w.view().x, 3000);
    ASSERT_GT(w.view().x + w.view().w, 3016);
    EXPECT_EQ(dot->blend, 255u);
    EXPECT_EQ(spike->sprite, placed);

    lv::Run themed(lv::flatLevel("LVL_VANTOR_01", 40, 2, "......................................^."),
                   [](game::GameState& s) { s.pobre = 0; });
    eng::World& t = themed.w();
    themed.step(3);
    game::createNamed(t, "O_CAMBIO_COLOR_03", player(t)->x - 32, player(t)->y - 32);
    for (int k = 0; k < 400 && !t.exists<game::O_MUERTE_01>(); ++k) themed.step();
    ASSERT_TRUE(t.exists<game::O_MUERTE_01>());
    EXPECT_EQ(themed.s().color[0], 3);
    // These steps give the death time to play out and the level time to restart, after which the
    // level colour and the layers must be back at their defaults.
    for (int k = 0; k < 70; ++k) themed.step();
    EXPECT_EQ(themed.s().color[0], 0);
    for (double depth : {5000.0, 150000.0, 1000.0}) {
        if (auto layer = t.tileLayer(depth)) {
            EXPECT_EQ(layer->blend, eng::kWhite) << depth;
        }
    }
}

TEST(Decorations, TurnAtTheirRatesThroughAPauseAndTheStripStretchesByPlayStyle) {
    lv::Run run = detailedLevel();
    eng::World& w = run.w();
    run.s().velocidad = 0;
    run.step(3);
    eng::Instance* rota = game::createNamed(w, "O_ROTA_CONTINUA", 500, 200);
    eng::Instance* ene = game::createNamed(w, "O_ENE_19_new", 600, 200);
    run.step(30);
    w.deactivateType(eng::typeOf<game::O_PLAYER_CONTROL>());  // as the pause leaves them
    w.deactivateType(eng::typeOf<game::object294>());
    run.step(30);
    // Turning goes on in all 60 steps, 30 before and 30 during the pause, at 5 and 15 degrees a
    // step. Stopping in the pause would leave 150 and 450. The angle is not wrapped at 360.
    EXPECT_DOUBLE_EQ(rota->angle, 300);
    EXPECT_DOUBLE_EQ(ene->angle, 900);

    struct Case {
        int juego;
        double yscale;
    };
    for (const Case& c : {Case{1, 25}, Case{2, 3}, Case{3, 4}}) {
        // The play style must be set before the strip is made, because its scale is read back
        // without a step in between.
        run.s().juego = c.juego;
        auto& strip = w.create<game::T_BLANCO>(700, 500);
        (void)strip;
        // No step runs between the rounds, so earlier strips are still there. The last index picks
        // the one just made.
        eng::Instance* placed = w.find<game::T_BLANCO>(w.count<game::T_BLANCO>() - 1);
        if (c.juego == 3) {
            EXPECT_DOUBLE_EQ(placed->yscale, 1) << "as placed";
        }
        if (c.juego != 3) {
            EXPECT_DOUBLE_EQ(placed->yscale, c.yscale);
        }
    }
}

TEST(Decorations, LowDetailLeavesSomeOutAndTheStripGoesAfter60ActiveSteps) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 60));  // low detail
    eng::World& w = run.w();
    run.s().velocidad = 0;
    run.step(3);
    // These pieces remove themselves while being created, and createNamed still returns the
    // instance. That is why alive() is asked at once, before any step.
    for (const char* d : {"O_ESCENCIAL_00", "O_DECO_001", "O_DECO_003", "O_DECO_008"})
        EXPECT_EQ(game::createNamed(w, d, 500, 200)->alive(), false) << d;
    eng::Instance* strip = game::createNamed(w, "T_BLANCO", 500, 500);
    const eng::InstanceId id = strip->id();
    // Stopping one step short pins the lifetime from both sides: the strip is still there after 59
    // steps and gone after the sixtieth. It is looked up by id because the pointer does not
    // outlive it.
    run.step(59);
    EXPECT_NE(w.get(id), nullptr);
    run.step();
    EXPECT_EQ(w.get(id), nullptr);
}

}  // namespace
