// The built-in firework burst: a dozen particles from the seeded random
// source that slow, fade and are gone within half a second; no instance
// query sees them, they play out while everything is inactive, they are
// drawn behind every instance but a backdrop, copied with the world and gone
// with the room.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.h"

using namespace eng;

namespace {

struct Block : Object<Block> {
    static void describe(TypeBuilder<Block>& b) { b.name("BurstBlock").sprite("S_BLOCK").depth(50); }
};
struct Front : Object<Front> {
    static void describe(TypeBuilder<Front>& b) { b.name("BurstFront").sprite("S_BLOCK").depth(-50); }
};
// A picture behind the whole level, as a level's animated backdrop is.
struct Backdrop : Object<Backdrop> {
    static void describe(TypeBuilder<Backdrop>& b) { b.name("BurstBackdrop").sprite("S_BLOCK").depth(200000); }
};

std::shared_ptr<GameDefinition> twoRooms() {
    auto def = fixture::makeDefinition();
    def->addType<Block>();
    def->addType<Front>();
    def->addType<Backdrop>();
    def->addRoom(fixture::room("R"));
    def->addRoom(fixture::room("S"));
    def->setRoomOrder({"R", "S"});
    return def;
}

int burstRects(const DrawList& d) {
    int n = 0;
    for (const DrawCmd& c : d.room) n += c.kind == DrawKind::Rect && c.owner == 0;
    return n;
}

TEST(Burst, ADozenParticlesSlowFadeAndGoWithinHalfASecond) {
    World w(twoRooms(), 3);
    w.start();
    w.burst(200, 200, BurstSize::Small, 8421504);
    ASSERT_EQ(w.burstParticles().size(), 12u);
    EXPECT_EQ(w.instanceCount(), 0u) << "a burst is not an instance";
    std::vector<double> last(12, 0), lastStep(12, 1e9);
    int steps = 0;
    bool whole = true;  // no particle gone yet, so index i is one particle
    while (!w.burstParticles().empty() && steps < 60) {
        w.step();
        ++steps;
        const DrawList& d = w.drawList();
        EXPECT_EQ(burstRects(d), static_cast<int>(w.burstParticles().size()));
        whole = whole && w.burstParticles().size() == 12;
        if (!whole) continue;
        for (std::size_t i = 0; i < 12; ++i) {
            const BurstParticle& p = w.burstParticles()[i];
            const double r = std::hypot(p.x - 200, p.y - 200);
            EXPECT_GT(r, last[i]) << "thrown outward";
            EXPECT_LT(r - last[i], lastStep[i]) << "and slowing";
            lastStep[i] = r - last[i];
            last[i] = r;
        }
    }
    EXPECT_LE(steps, 30);
    // Grey, and fading: the first drawn square is opaque-ish, later ones thinner.
    w.burst(200, 200, BurstSize::Small, 8421504);
    w.step();
    const DrawCmd first = w.drawList().room.front();
    EXPECT_EQ(first.blend, (Rgb{128, 128, 128}));
    for (int i = 0; i < 15; ++i) w.step();
    EXPECT_LT(w.drawList().room.front().alpha, first.alpha);
}

TEST(Burst, SeededCopiedAndGoneWithTheRoom) {
    auto def = twoRooms();
    World a(def, 11), b(def, 11), c(def, 12);
    for (World* w : {&a, &b, &c}) {
        w->start();
        w->burst(100, 100, BurstSize::Small, 0xFFFFFF);
    }
    auto same = [](const World& x, const World& y) {
        if (x.burstParticles().size() != y.burstParticles().size()) return false;
        for (std::size_t i = 0; i < x.burstParticles().size(); ++i)
            if (x.burstParticles()[i].hspeed != y.burstParticles()[i].hspeed) return false;
        return true;
    };
    EXPECT_TRUE(same(a, b));
    EXPECT_FALSE(same(a, c)) << "the seed decides the throw";
    a.step();
    World snap(a);
    a.step();
    snap.step();
    EXPECT_TRUE(same(a, snap));
    EXPECT_EQ(a.burstParticles().front().x, snap.burstParticles().front().x);
    a.gotoNextRoom();
    a.step();
    EXPECT_TRUE(a.burstParticles().empty());
}

TEST(Burst, DrawnBehindEveryInstanceButTheBackdropAndPlaysOutWhileAllIsInactive) {
    World w(twoRooms(), 5);
    w.start();
    w.create<Front>(190, 190);
    w.create<Block>(210, 190);
    const std::uint64_t backdrop = w.create<Backdrop>(195, 195).serial();
    w.burst(200, 200, BurstSize::Small, 8421504);
    w.step();
    const auto& room = w.drawList().room;
    ASSERT_EQ(room.size(), 15u);
    EXPECT_EQ(room[0].owner, backdrop) << "the backdrop lies under the bursts";
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(room[i].kind, DrawKind::Rect) << i;
    EXPECT_EQ(room[13].kind, DrawKind::Sprite);
    // Everything inactive, as in a pause: the burst moves on all the same.
    w.deactivateRegion(-1000, -1000, 5000, 5000, nullptr);
    const double x0 = w.burstParticles().front().x;
    w.step();
    EXPECT_NE(w.burstParticles().front().x, x0);
    EXPECT_EQ(w.drawList().room.size(), 12u);
    for (int i = 0; i < 40; ++i) w.step();
    EXPECT_TRUE(w.burstParticles().empty());
}

}  // namespace
