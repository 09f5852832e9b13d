// The rules every mode shares, mode by mode: resting alive on a long floor
// and under a ceiling, the farthest side test at rest against a wall one
// pixel nearer and one farther, and the layer sets a mode change, a
// same-mode portal, a teleport and a death leave at the end of the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/named_types.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "level/O_MUERTE_01.h"
#include "level/mode_table.h"
#include "modes/P_BALL_NORMAL.h"
#include "modes/P_GRAVITY_NORMAL.h"
#include "modes/P_NAVE_NORMAL.h"
#include "modes/P_ROBOT_NORMAL.h"
#include "modes/P_SPIDER_NORMAL.h"
#include "modes/P_SWING_NORMAL.h"
#include "modes/P_UFO_NORMAL.h"
#include "modes/P_VOIDER_NORMAL.h"
#include "modes/P_WAVE_NORMAL.h"
#include "modes/mode_fixture.h"

namespace {

using game::ModeCode;

// The type is held as a function to call, not as an id, so the table can be built without asking
// for any type id. The layers are names that countOf looks up when it counts.
struct Mode {
    const char* name;
    ModeCode code;
    eng::TypeId (*type)();
    // The farthest side test that runs at rest, px.
    double restTest;
    std::vector<const char*> layers;  // the family, riders included
};

// The cube has no row here, since it is the mode the tests start from. A row added here joins
// every test below, and its layers also become ones that no other mode may leave behind.
const std::vector<Mode>& modes() {
    static const std::vector<Mode> all{
        {"ship",
         ModeCode::Ship,
         &eng::typeOf<game::P_NAVE_NORMAL>,
         10,
         {"O_NAVE_PRIMARIA", "O_NAVE_SECUNDARIA", "O_NAVE_TERCERA", "O_CUBE_NAVE_01", "O_CUBE_NAVE_XD",
          "O_CUBE_NAVE_02"}},
        {"ball",
         ModeCode::Ball,
         &eng::typeOf<game::P_GRAVITY_NORMAL>,
         10,
         {"O_BALL_FAKE_01", "O_BALL_FAKE_02", "O_BALL_FAKE_03"}},
        {"UFO",
         ModeCode::Ufo,
         &eng::typeOf<game::P_UFO_NORMAL>,
         10,
         {"O_UFO_PRIMARIO", "O_UFO_SECUNDARIO", "O_UFO_TERCERO", "O_CUBE_UFO_01", "O_CUBE_UFO_XD", "O_CUBE_UFO_02"}},
        {"robot", ModeCode::Robot, &eng::typeOf<game::P_ROBOT_NORMAL>, 10, {"O_ROBOT_PRIMARIO", "O_ROBOT_SECU"}},
        {"wave",
         ModeCode::Wave,
         &eng::typeOf<game::P_WAVE_NORMAL>,
         8,
         {"O_WAVE_PRIMARIO", "O_WAVE_SECUNDARIO", "O_WAVE_TERCERO"}},
        {"spider",
         ModeCode::Spider,
         &eng::typeOf<game::P_SPIDER_NORMAL>,
         8,
         {"O_SPIDER_PRIMARIO", "S_SPIDER_SECUNDARIO"}},
        {"swing",
         ModeCode::Swing,
         &eng::typeOf<game::P_SWING_NORMAL>,
         10,
         {"O_SWING_PRIMARIO", "O_SWING_SECUNDARIO", "O_SWING_FLAMITA"}},
        {"voider",
         ModeCode::Voider,
         &eng::typeOf<game::P_VOIDER_NORMAL>,
         10,
         {"O_VOIDER_PRIMARIO", "O_VOIDER_SECUNDARIO", "O_VOIDER_TERCERO"}},
    };
    return all;
}

// The cube's three layers are added by hand because modes() has no row for it. Without them a cube
// layer left over after a change would go unnoticed.
std::vector<const char*> allLayers() {
    std::vector<const char*> v{"O_CUBE_PRIMARIO", "O_CUBE_SECUNDARIO", "O_CUBE_TERCERO"};
    for (const Mode& m : modes()) v.insert(v.end(), m.layers.begin(), m.layers.end());
    return v;
}

int countOf(eng::World& w, const char* type) { return w.count(game::typeNamed(type)); }

// Every layer of `family` exactly once and no other family's layer.
void expectOnlyFamily(eng::World& w, const std::vector<const char*>& family) {
    // Only names from allLayers() are counted, so a family name that is not in that list is not
    // checked at all. An empty family asks for no layer of any kind.
    for (const char* layer : allLayers()) {
        // The string_view makes the search compare the text; two const char* would be compared by
        // address.
        const bool own = std::find(family.begin(), family.end(), std::string_view(layer)) != family.end();
        EXPECT_EQ(countOf(w, layer), own ? 1 : 0) << layer;
    }
}

// The speed is set only once the cube has settled. Tests that need the mode to run on pass 1, and
// those that need it to keep its x pass 0.
lv::Run resting(double speed) {
    lv::Run run(md::restingLevel());
    run.step(8);
    run.s().velocidad = speed;
    return run;
}

TEST(ModeRules, EachModeRestsAliveOnALongFloorAndUnderTheCeiling) {
    for (const Mode& m : modes()) {
        for (int gravedad : {1, -1}) {
            SCOPED_TRACE(std::string(m.name) + (gravedad == 1 ? " floor" : " ceiling"));
            lv::Run run = resting(1);
            run.s().gravedad = gravedad;
            game::O_PLAYER_CONTROL& p = md::becomeType(run, m.type(), m.code);
            // The id is kept, not the pointer, because get() gives nullptr once the object is
            // gone. This catches a mode that was replaced as well as one that died.
            const eng::InstanceId id = p.id();
            run.step(300);
            EXPECT_NE(run.w().get(id), nullptr);
            EXPECT_FALSE(run.w().exists<game::O_MUERTE_01>());
        }
    }
}

// The two offsets bracket the table's value from both sides. For the ship's 10 px, a wall 9 px
// from its box must kill and one at 11 px must not; for the wave's 8 px the gaps are 7 and 9.
TEST(ModeRules, AtRestAWallOnePixelInsideTheFarthestSideTestKillsAndOneOutsideDoesNot) {
    for (const Mode& m : modes()) {
        for (int dimension : {0, 1}) {
            for (double offset : {-1.0, 1.0}) {
                SCOPED_TRACE(std::string(m.name) + " dimension " + std::to_string(dimension) + " offset " +
                             std::to_string(offset));
                lv::Run run = resting(0);
                run.s().dimension = dimension;
                game::O_PLAYER_CONTROL& p = md::becomeType(run, m.type(), m.code);
                const eng::InstanceId id = p.id();
                run.step(30);
                ASSERT_NE(run.w().get(id), nullptr);
                // The box is read only after the thirty steps, when the mode has come to rest.
                // With velocidad 0 the gap measured from it does not change before the wall is
                // tested.
                const eng::Instance::Box box = p.bbox();
                const double reach = m.restTest + offset;
                // A block's x is its left edge, so on the left its 64 px width comes off as well:
                // with a reach of 9 it is placed at left - 73 and ends at left - 9.
                const double wallX = dimension == 0 ? box.right + reach : box.left - reach - 64;
                // A block standing on the floor beside the mode.
                run.w().create<game::O_BLOQUE_SOLIDO>(wallX, 512 - 64);
                run.step(3);
                // Death is read as the object being gone, which must be so exactly when the wall
                // is on the near side of the limit.
                EXPECT_EQ(run.w().get(id) == nullptr, offset < 0);
            }
        }
    }
}

// Unlike the other tests, this one has the cube run into a real portal, so the portal's own touch
// and the choice of mode from kModeTable are tested too.
TEST(ModeRules, ACubeRestingOnTheFloorTakesEachModesPortalAndLives) {
    for (const Mode& m : modes()) {
        SCOPED_TRACE(m.name);
        lv::Run run = resting(1);
        game::O_PLAYER_CONTROL* cube = md::mode(run.w());
        const char* portal = nullptr;
        // The row is found by its code; if two rows shared one, the last would win. data() drops
        // the length, so the table's names have to end in a null character.
        for (const game::ModeRow& row : game::kModeTable)
            if (row.code == m.code) portal = row.portal.data();
        ASSERT_NE(portal, nullptr);
        // The portal stands 40 px ahead of the cube, which at speed 1 reaches it within the twenty
        // steps and then has time left to die on the floor if the change put it down badly.
        game::createNamed(run.w(), portal, cube->x + 40, cube->y - 96);
        run.step(20);
        game::O_PLAYER_CONTROL* now = md::mode(run.w());
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->type(), m.type());
        EXPECT_FALSE(run.w().exists<game::O_MUERTE_01>());
    }
}

TEST(ModeRules, AModeChangeAndASameModePortalLeaveExactlyOneSetOfItsFamily) {
    for (const Mode& m : modes()) {
        SCOPED_TRACE(m.name);
        lv::Run run = resting(1);
        // In the air: a ship made at rest would meet the floor at scale 1.
        md::mode(run.w())->y = 300;
        md::becomeType(run, m.type(), m.code);
        run.step();
        expectOnlyFamily(run.w(), m.layers);
        // The step above has moved the mode, so it is lifted again before the second change. That
        // change is to its own type: the old object and its layers must go and the new ones stay,
        // which the last count confirms for the mode itself.
        md::mode(run.w())->y = 300;
        md::becomeType(run, m.type(), m.code);
        run.step();
        expectOnlyFamily(run.w(), m.layers);
        EXPECT_EQ(run.w().count(m.type()), 1);
    }
}

// Each way of leaving the mode gets its own run, as the first has already replaced the mode that
// the second needs.
TEST(ModeRules, BackToTheCubeOrDeadNoLayerOfTheFamilyIsLeftThatStep) {
    for (const Mode& m : modes()) {
        SCOPED_TRACE(m.name);
        {
            lv::Run run = resting(1);
            md::mode(run.w())->y = 300;
            md::becomeType(run, m.type(), m.code);
            run.step();
            // P_BALL_NORMAL is the cube's type, as its code and the layers expected below show;
            // the ball of the table above is P_GRAVITY_NORMAL.
            md::become<game::P_BALL_NORMAL>(run, ModeCode::Cube);
            run.step();
            expectOnlyFamily(run.w(), {"O_CUBE_PRIMARIO", "O_CUBE_SECUNDARIO", "O_CUBE_TERCERO"});
        }
        {
            lv::Run run = resting(1);
            md::mode(run.w())->y = 300;
            md::becomeType(run, m.type(), m.code);
            run.step();
            // No step follows die(), so the layers must be gone by the time the call returns.
            md::mode(run.w())->die();
            expectOnlyFamily(run.w(), {});
        }
    }
}

TEST(ModeRules, ATeleportRemakesTheModeWithExactlyOneSet) {
    for (const Mode& m : modes()) {
        SCOPED_TRACE(m.name);
        lv::Run run = resting(0);
        md::mode(run.w())->y = 300;
        game::O_PLAYER_CONTROL& p = md::becomeType(run, m.type(), m.code);
        run.step();
        // The step may have given the mode speed and pull, so both are cleared and y is put back;
        // it then still overlaps the entrance, which is placed around y 300.
        p.gravity = 0;
        p.setVspeed(0);
        p.y = 300;
        game::createNamed(run.w(), "O_TELEPORT_ENTRADA", p.x - 32, 300 - 96);
        eng::Instance* exit = game::createNamed(run.w(), "O_TELEPORT_SALIDA", p.x - 32, 4);
        // The exit is moved after its creation but before any step, so the teleport finds it at y
        // 100.
        exit->y = 100;
        run.step(3);
        // The mode is looked up again because the teleport makes a new object; p must not be used
        // from here on.
        game::O_PLAYER_CONTROL* back = md::mode(run.w());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->type(), m.type());
        // One more step passes before the count, so that the layers of the replaced mode are no
        // longer there.
        run.step();
        expectOnlyFamily(run.w(), m.layers);
    }
}

}  // namespace
