// What a frame's draw list holds: culling to the view never drops what can be
// seen, tiles and their layer's tint and shift, and the persistent draw state.
#include <gtest/gtest.h>

#include "fixtures.h"

using namespace eng;

namespace {

struct Deco : Object<Deco> {
    static void describe(TypeBuilder<Deco>& b) { b.name("DrawDeco").sprite("S_BLOCK"); }
};

// Makes a five-frame flash from its draw handler, once.
struct FlashMaker : Object<FlashMaker> {
    static void describe(TypeBuilder<FlashMaker>& b) { b.name("DrawFlashMaker"); }
    bool made = false;
    void onDraw() override {
        if (made) return;
        made = true;
        Instance* f = world().create(typeOf<Deco>(), 100, 100);
        f->setSprite(world().sprite("S_FIVE"));
    }
};

TEST(Draw, AnInstanceCreatedInADrawHandlerIsFirstDrawnAtFrameZero) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    w.create<FlashMaker>(0, 0);
    std::vector<int> frames;
    for (int i = 0; i < 3; ++i) {
        w.step();
        for (const DrawCmd& c : w.drawList().room) frames.push_back(c.frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1}));
}

TEST(Draw, SpritesAreDrawnWhenAnyPartCanBeSeen) {
    struct Case {
        double x, y, xscale;
        const char* sprite;
        bool drawn;
    };
    // The view is (1000, 0) to (2024, 575).
    const Case cases[] = {
        {1500, 100, 1, "S_BLOCK", true},    {980, 100, 1, "S_BLOCK", true},   // straddles the left edge
        {900, 100, 1, "S_BLOCK", false},    {600, 100, 20, "S_BLOCK", true},  // 640 px wide from far left
        {2030, 100, -2, "S_BLOCK", true},                                     // mirrored back into the view
        {400, 100, 20, "S_TINYMASK", true},  // its mask lies far from the view, its picture reaches in
        {1010, 700, 1, "S_NOMASK", false},   // below
        {2020, 300, 1, "S_NOMASK", true},    // no mask: its box is a point, its picture shows
        {5000, 100, 1, "S_BLOCK", false},
    };
    for (const Case& c : cases) {
        auto def = fixture::makeDefinition();
        def->addRoom(fixture::room("R", {}, 10000, 575));
        World w(def, 1);
        w.start();
        w.view().x = 1000;
        Instance& d = w.create<Deco>(c.x, c.y);
        d.setSprite(w.sprite(c.sprite));
        d.xscale = c.xscale;
        w.step();
        EXPECT_EQ(w.drawList().room.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y << " x" << c.xscale;
    }
}

struct Painter : Object<Painter> {
    static void describe(TypeBuilder<Painter>& b) { b.name("DrawPainter"); }
    void onDraw() override {
        if (world().stepCount() == 1) {
            world().setDrawColor(0x0000FF);
            world().setAlign(HAlign::Center, VAlign::Middle);
        }
        world().drawRect(0, 0, 10, 10);
    }
    void onDrawOverlay() override { world().drawText(512, 20, "hola"); }
};

TEST(Draw, TheDrawColourAndAlignmentPersistBetweenFrames) {
    auto def = fixture::makeDefinition();
    def->addRoom(fixture::room("R"));
    World w(def, 1);
    w.start();
    w.create<Painter>(0, 0);
    w.step();
    w.step();
    ASSERT_EQ(w.drawList().room.size(), 1u);
    EXPECT_EQ(w.drawList().room[0].blend, (Rgb{255, 0, 0}));
    ASSERT_EQ(w.drawList().overlay.size(), 1u);
    EXPECT_EQ(w.drawList().overlay[0].halign, HAlign::Center);
    EXPECT_EQ(w.drawList().overlay[0].text, "hola");
}

TEST(Draw, TileLayersDrawAtTheirDepthWithTheirTintAndShift) {
    auto def = fixture::makeDefinition();
    RoomData r = fixture::room("R", {}, 10000, 575);
    TileLayer back;
    back.depth = 1000;
    for (int k = 0; k < 300; ++k) back.tiles.push_back(Tile{"S_BLOCK", 0, 32.0 * k, 500, 1, 1});
    r.tileLayers.push_back(back);
    def->addRoom(r);
    World w(def, 1);
    w.start();
    Instance& front = w.create<Deco>(10, 10);
    front.depth = 0;
    Instance& behind = w.create<Deco>(50, 10);
    behind.depth = 2000;
    w.setTileLayerBlend(1000, 0x00FF00);
    w.shiftTileLayer(1000, -16, 0);
    w.step();
    const auto& cmds = w.drawList().room;
    // Behind the tiles, the 33 tiles the view can show, then the front one.
    ASSERT_EQ(cmds.size(), 1u + 33u + 1u);
    EXPECT_EQ(cmds.front().x, 50);
    EXPECT_EQ(cmds[1].x, -16);
    EXPECT_EQ(cmds[1].blend, (Rgb{0, 255, 0}));
    EXPECT_EQ(cmds.back().x, 10);
}

}  // namespace
