// The eight vehicles as the player sees them with the default icons, running
// right under gravity 1 and left under gravity -1, each against its expected
// picture (KALVORIN_UPDATE_EXPECTED=1 rewrites them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/defaults.h"
#include "core/game_object.h"
#include "core/named_types.h"
#include "core/registration.h"
#include "level/O_ACT.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/level_rooms.h"
#include "picture_compare.h"
#include "platform/screenshot.h"

namespace {

// Steps one fresh World per vehicle and direction through the showcase room, turns the player
// object into the vehicle, pins it in place and gives the software-drawn frame to
// picture::expectMatches. Only the game definition is shared, so each of the sixteen runs starts
// from a new world. Direction and gravity go into the game state before changeMode, and the
// pinning has to be repeated before each of the last steps.
TEST(ModesPicture, EachVehicleBothWaysMatchesItsExpectedPicture) {
    const auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    ASSERT_TRUE(def->errors().empty()) << def->errors().front();
    struct Mode {
        const char* name;
        const char* type;
        game::ModeCode code;
    };
    const Mode modes[] = {
        {"ship", "P_NAVE_NORMAL", game::ModeCode::Ship},    {"ball", "P_GRAVITY_NORMAL", game::ModeCode::Ball},
        {"ufo", "P_UFO_NORMAL", game::ModeCode::Ufo},       {"robot", "P_ROBOT_NORMAL", game::ModeCode::Robot},
        {"wave", "P_WAVE_NORMAL", game::ModeCode::Wave},    {"spider", "P_SPIDER_NORMAL", game::ModeCode::Spider},
        {"swing", "P_SWING_NORMAL", game::ModeCode::Swing}, {"voider", "P_VOIDER_NORMAL", game::ModeCode::Voider}};
    for (const Mode& m : modes) {
        for (int left : {0, 1}) {
            const std::string name = std::string(m.name) + (left ? "_left" : "_right");
            SCOPED_TRACE(name);
            eng::World w(def, 1);
            game::prepareDirectStart(w);
            w.start(std::string(game::kModesShowcaseRoom));
            for (int i = 0; i < 20; ++i) w.step();
            game::GameState& s = game::gs(w);
            s.velocidad = 0;
            // `left` is both the stored value and the selector: 0 gives dimension 0 with gravity
            // 1, 1 gives dimension 1 with gravity -1.
            s.dimension = left;
            s.gravedad = left ? -1 : 1;
            auto* cube = static_cast<game::O_PLAYER_CONTROL*>(w.find(eng::typeOf<game::O_PLAYER_CONTROL>()));
            ASSERT_NE(cube, nullptr);
            cube->y = 288;
            // changeMode takes an O_ACT, so one is made here, far from the spot being drawn.
            cube->changeMode(w.create<game::O_ACT>(-5000, -5000), game::typeNamed(m.type), m.code);
            // Held mid-room a few steps, so every layer has followed and drawn.
            for (int i = 0; i < 6; ++i) {
                // Looked up in each pass, so a vehicle that is gone after a step fails the test
                // instead of being used through a stale pointer.
                eng::Instance* mode = w.find(game::typeNamed(m.type));
                ASSERT_NE(mode, nullptr);
                mode->y = 288;
                mode->setVspeed(0);
                mode->gravity = 0;
                w.step();
            }
            // The size has to be that of the stored image: compare() reports any other size as a
            // complete mismatch.
            platform::SoftwareCanvas c(1024, 575, platform::RenderAssets::fromDefinition(*def));
            c.draw(w.drawList());
            const std::string expectedFile =
                std::string(KALVORIN_TEST_DIR) + "/platform/expected/modes_" + name + ".png";
            // An update run writes the file and then still compares with it, so the PNG must also
            // load back.
            if (std::getenv("KALVORIN_UPDATE_EXPECTED")) {
                std::string e;
                ASSERT_TRUE(c.savePng(expectedFile, e)) << e;
            }
            picture::expectMatches(c.surface(), expectedFile);
        }
    }
}

}  // namespace
