// A mode portal or a growing size portal met at rest: every mode, mini or
// normal, resting on the floor or under the ceiling, takes each of the
// fourteen mode portals and the two larger sizes, and must not die on the
// surface it stood on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/named_types.h"
#include "effects/O_RAYITO_XD.h"
#include "level/O_MUERTE_01.h"
#include "level/mode_table.h"
#include "modes/mode_fixture.h"
#include "modes/mode_rules.h"

namespace {

using game::ModeRow;

// A world whose player is the mode of `from`, of size `size`, dropped from
// mid-room toward the ground of `gravedad`; `resting` once it has kept its
// height for five steps within 3 px of that ground (the wave hangs 2.6 px
// under a ceiling).
struct Rested {
    std::unique_ptr<lv::Run> run;
    bool resting = false;
};

Rested restAs(const ModeRow& from, double size, int gravedad) {
    Rested r;
    r.run = std::make_unique<lv::Run>(md::restingLevel());
    lv::Run& run = *r.run;
    run.step(8);
    run.s().gravedad = gravedad;
    md::mode(run.w())->y = 288;
    game::O_PLAYER_CONTROL& p = md::becomeType(run, game::modeType(from), from.code);
    p.tamano = size;
    double last = p.y;
    int still = 0;
    for (int i = 0; i < 80 && still < 5; ++i) {
        run.step();
        game::O_PLAYER_CONTROL* now = md::mode(run.w());
        if (!now) return r;
        still = eng::realEquals(now->y, last) ? still + 1 : 0;
        last = now->y;
    }
    r.resting = still >= 5 && md::mode(run.w())->groundEdgeWithin(3).has_value();
    return r;
}

// What the player meets: a mode portal (its mode follows) or a size portal
// (the mode stays).
struct Change {
    std::string_view portal;
    const ModeRow* row;
};

std::vector<Change> changes() {
    std::vector<Change> v;
    for (const ModeRow& to : game::kModeTable) v.push_back({to.portal, &to});
    v.push_back({"O_PORTAL_TAMANO_NORMAL", nullptr});
    v.push_back({"O_PORTAL_TAMANO_GRANDE", nullptr});
    return v;
}

TEST(RestingModeChange, EveryModeAtRestTakesEveryModePortalAndLives) {
    std::vector<std::string> died, neverRests;
    for (const ModeRow& from : game::kModeTable) {
        for (double size : {0.25, 0.5}) {
            for (int gravedad : {1, -1}) {
                const std::string start =
                    std::string(from.mode) + " size " + std::to_string(size) + " g " + std::to_string(gravedad);
                Rested r = restAs(from, size, gravedad);
                if (!r.resting) {
                    neverRests.push_back(start);
                    continue;
                }
                for (const Change& c : changes()) {
                    eng::World w(r.run->w());
                    game::O_PLAYER_CONTROL* p = md::mode(w);
                    const eng::TypeId expected = c.row ? game::modeType(*c.row) : p->type();
                    game::createNamed(w, c.portal, p->x + 40, p->y - 96);
                    for (int i = 0; i < 12; ++i) w.step();
                    game::O_PLAYER_CONTROL* now = md::mode(w);
                    if (!now || now->type() != expected || w.exists<game::O_MUERTE_01>())
                        died.push_back(start + " -> " + std::string(c.portal));
                }
            }
        }
    }
    // The star steers to the pointer and the dragon keeps its lane: no ground.
    for (const std::string& s : neverRests) {
        EXPECT_TRUE(s.rfind("P_ESTRELLA_NORMAL", 0) == 0 || s.rfind("P_DRAGON_NORMAL", 0) == 0) << s;
    }
    for (const std::string& s : died) ADD_FAILURE() << "died: " << s;
}

TEST(RestingModeChange, TheNewModesSparkStandsWhereTheModeIsPutDown) {
    lv::Run run(md::restingLevel(), [](game::GameState& s) { s.pobre = 0; });
    run.step(8);
    for (const game::ModeRow& to : game::kModeTable) {
        if (to.code == game::ModeCode::Dragon) continue;  // on its lane
        SCOPED_TRACE(to.mode);
        game::O_PLAYER_CONTROL& p = md::becomeType(run, game::modeType(to), to.code);
        const game::O_RAYITO_XD* newest = nullptr;
        for (eng::Instance* s : run.w().instancesOf(eng::typeOf<game::O_RAYITO_XD>()))
            if (!newest || s->serial() > newest->serial()) newest = static_cast<game::O_RAYITO_XD*>(s);
        ASSERT_NE(newest, nullptr);
        EXPECT_DOUBLE_EQ(newest->y, p.y);
        run.step(5);
    }
}

}  // namespace
