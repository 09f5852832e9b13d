// View squares under the runner's culling: a square wholly left of the view
// freezes, keeps its place and lifetime and stops counting, one overlapping
// the view runs on, and a frozen one goes on when the view comes back.
#include <gtest/gtest.h>

#include <map>

#include "effects/particula_view_xdd.h"
#include "effects/run_level_fixture.h"

namespace {

constexpr double kSlack = 25;  // the view moves after the runner has culled

TEST(CulledViewSquares, FreezeWhollyLeftOfTheViewAndComeBackWithTheViewLifetimeIntact) {
    fx::Level lvl = fx::runLevel();
    eng::World& w = lvl.start(fx::restarted);
    struct Frozen {
        double x;
        int alarm;
    };
    std::map<std::uint32_t, Frozen> frozen;
    const eng::TypeId type = eng::typeOf<game::particula_view_xdd>();
    int sawFrozen = 0, revived = 0;
    for (int i = 0; i < 240; ++i) {
        if (i == 120) lvl.state().dimension = 1;  // run back over the squares left behind
        w.step();
        // The cap holds where squares are made; squares the view comes back
        // over live on beside the new ones.
        if (i < 120) {
            ASSERT_LE(w.count<game::particula_view_xdd>(), 5);
        }
        const eng::View& v = w.view();
        for (const eng::Instance* s : w.allInstances()) {
            if (s->type() != type) continue;
            const eng::Instance::Box b = s->bbox();
            if (i < 120 && b.right < v.x - kSlack) {
                EXPECT_FALSE(s->active()) << "left behind at " << b.right << ", view at " << v.x;
            }
            if (b.left > v.x + kSlack && b.right < v.x + v.w - kSlack) {
                EXPECT_TRUE(s->active());
            }
            if (!s->active()) {
                ++sawFrozen;
                auto [it, fresh] = frozen.try_emplace(s->id().index, Frozen{s->x, s->alarm[0]});
                if (!fresh) {
                    EXPECT_EQ(s->x, it->second.x);
                    EXPECT_EQ(s->alarm[0], it->second.alarm);
                }
            } else if (frozen.erase(s->id().index)) {
                ++revived;
            }
        }
    }
    EXPECT_GT(sawFrozen, 0);
    EXPECT_GT(revived, 0);
}

}  // namespace
