// Room start order, restart, the room order's ends, unknown rooms, and room
// files in Tiled's JSON format with their errors.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "fixtures.h"

using namespace eng;
using fixture::note;
using fixture::trace;

namespace {

// Drives worlds through room changes and loads room files, checking the order of events, the room
// data and the error texts. The starter notes its create and start handlers in the shared trace,
// which is cleared before the part under test. A room change is only a request until the next step
// carries it out, so the tests step after asking and before looking. Files are written to the
// build folder and read through the definition, which keeps the rooms and collects the errors.
struct Starter : Object<Starter> {
    static void describe(TypeBuilder<Starter>& b) { b.name("RoomStarter"); }
    // The x of a placed instance serves as its label: "create 2" is the one placed at x 2.
    void onCreate() override { note("create " + std::to_string(static_cast<int>(x))); }
    void onGameStart() override { note("game start"); }
    void onRoomStart() override { note("room start"); }
};

// The order in which rooms are added is the room order: A, B, C. C is empty and has no creation
// code.
std::shared_ptr<GameDefinition> threeRooms() {
    auto def = fixture::makeDefinition();
    def->addType<Starter>();
    def->addRoom(fixture::room("A", {fixture::at("RoomStarter", 1, 0), fixture::at("RoomStarter", 2, 0)}));
    def->addRoom(fixture::room("B", {fixture::at("RoomStarter", 3, 0)}));
    def->addRoom(fixture::room("C"));
    def->setCreationCode("A", [](World&) { note("creation code A"); });
    def->setCreationCode("B", [](World&) { note("creation code B"); });
    return def;
}

TEST(Room, StartOrderThenGameStartOnlyInTheFirstRoom) {
    World w(threeRooms(), 1);
    trace().clear();
    w.start();
    // All instances are created before any is told of the game start, and the creation code runs
    // before the first room start, so both can count on the room's instances being there.
    EXPECT_EQ(trace(), (std::vector<std::string>{"create 1", "create 2", "game start", "game start", "creation code A",
                                                 "room start", "room start"}));
    trace().clear();
    w.gotoNextRoom();
    EXPECT_EQ(w.roomName(), "A");  // carried out at the end of the step
    w.step();
    EXPECT_EQ(w.roomName(), "B");
    EXPECT_EQ(trace(), (std::vector<std::string>{"create 3", "creation code B", "room start"}));
    trace().clear();
    w.restartRoom();
    w.step();
    // A restart runs the same events as entering the room, again without a game start.
    EXPECT_EQ(trace(), (std::vector<std::string>{"create 3", "creation code B", "room start"}));
    // The old instance went with the restart; two would mean that the room was filled a second
    // time on top.
    EXPECT_EQ(w.count<Starter>(), 1);
}

TEST(Room, TheOrderHasNothingBeyondItsEndsAndUnknownRoomsGoNowhere) {
    World w(threeRooms(), 1);
    w.start();
    // A is the first room, so this request leads nowhere and the step goes on in A.
    w.gotoPreviousRoom();
    w.step();
    EXPECT_EQ(w.roomName(), "A");
    w.gotoRoom("C");
    w.step();
    w.gotoNextRoom();
    w.step();
    EXPECT_EQ(w.roomName(), "C");
    // An empty and an unknown name are both ignored, and neither may spoil the request that
    // follows.
    w.gotoRoom("");
    w.gotoRoom("NOWHERE");
    w.step();
    EXPECT_EQ(w.roomName(), "C");
    w.gotoPreviousRoom();
    w.step();
    EXPECT_EQ(w.roomName(), "B");
}

TEST(Room, IdsOfARoomsInstancesGoStaleWhenItEnds) {
    World w(threeRooms(), 1);
    w.start();
    const InstanceId id = w.find<Starter>()->id();
    w.restartRoom();
    w.step();
    // The restart places a starter again at the same spot, yet the old id must not find it, even
    // with inactive instances included.
    EXPECT_EQ(w.getEvenInactive(id), nullptr);
    EXPECT_NE(w.find<Starter>(), nullptr);
}

// The stream is a temporary, closed at the end of its statement, so the text is on disk before the
// path is returned. The file's name without its ending becomes the room's name, prefix included:
// "engine_test_LVL_T".
std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = std::string(KALVORIN_BIN_DIR) + "/engine_test_" + name;
    std::ofstream(path) << text;
    return path;
}

TEST(Room, ATiledMapBecomesARoom) {
    // The file gathers the forms a map may use. The three objects name their type under "type",
    // "class" and "name" in turn. In the tile data 0 is an empty cell, 3 is the third tile of the
    // set, and 2147483650 is 2^31 + 2: tile 2 with the flag for a horizontal flip.
    const std::string path = writeFile("LVL_T.json", R"({
      "type": "map", "width": 100, "height": 20, "tilewidth": 32, "tileheight": 32,
      "backgroundcolor": "#102030",
      "properties": [{"name": "view_follow", "type": "string", "value": "RoomStarter"},
                     {"name": "view_hborder", "type": "float", "value": 300}],
      "tilesets": [{"firstgid": 1, "name": "S_FIVE"}],
      "layers": [
        {"type": "tilelayer", "name": "back", "width": 3, "height": 1, "data": [0, 3, 2147483650],
         "properties": [{"name": "depth", "type": "int", "value": 2000}, {"name": "blend", "type": "color", "value": "#ff00ff00"}]},
        {"type": "objectgroup", "name": "pieces", "objects": [
          {"id": 1, "type": "RoomStarter", "x": 64, "y": 96, "rotation": 90,
           "properties": [{"name": "xscale", "type": "float", "value": -1}]},
          {"id": 2, "class": "RoomStarter", "x": 10, "y": 20},
          {"id": 3, "name": "RoomStarter", "x": 30, "y": 40}]}]
    })");
    auto def = fixture::makeDefinition();
    def->addType<Starter>();
    ASSERT_TRUE(def->loadRoomFile(path)) << (def->errors().empty() ? "" : def->errors().front());
    const RoomData* r = def->room("engine_test_LVL_T");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, 3200);
    // The map counts in tiles: 100 * 32 = 3200 and 20 * 32 = 640.
    EXPECT_EQ(r->height, 640);
    EXPECT_EQ(r->background, 0x302010u);  // engine colours are B*65536 + G*256 + R
    ASSERT_EQ(r->instances.size(), 3u);
    EXPECT_EQ(r->instances[0].angle, -90);  // Tiled turns clockwise
    EXPECT_EQ(r->instances[0].xscale, -1);
    ASSERT_EQ(r->tileLayers.size(), 1u);
    const TileLayer& l = r->tileLayers[0];
    EXPECT_EQ(l.depth, 2000);
    // The eight-digit colour starts with its alpha, which is dropped: ff 00 ff 00 leaves pure
    // green.
    EXPECT_EQ(l.blend, 0x00FF00u);
    // Three cells give two tiles, since the empty one adds none. Number 3 in a set that starts at
    // 1 is frame 3 - 1 = 2, and its column 1 puts it at x 32.
    ASSERT_EQ(l.tiles.size(), 2u);
    EXPECT_EQ(l.tiles[0].frame, 2);
    EXPECT_EQ(l.tiles[0].x, 32);
    EXPECT_EQ(l.tiles[1].xscale, -1);  // the flip bit
    EXPECT_EQ(r->view.follow, "RoomStarter");

    def->validate();
    EXPECT_TRUE(def->errors().empty());
    World w(def, 1);
    w.start("engine_test_LVL_T");
    EXPECT_EQ(w.count<Starter>(), 3);
    w.setTileLayerBlend(2000, 0x0000FF);
    // Shifts add up, 1.5 + 1.5 = 3, while a blend replaces the one from the file. The layer is
    // addressed by its depth.
    w.shiftTileLayer(2000, 1.5, 0);
    w.shiftTileLayer(2000, 1.5, 0);
    ASSERT_TRUE(w.tileLayer(2000).has_value());
    EXPECT_EQ(w.tileLayer(2000)->shiftX, 3);
    EXPECT_EQ(w.tileLayer(2000)->blend, 0x0000FFu);
}

TEST(Room, BadRoomFilesNameTheFileThePlaceAndTheFault) {
    struct Case {
        const char* name;
        std::string text;
        const char* fault;
    };
    // Builds 40 groups inside each other, more than the 32 allowed, with a plain object layer at
    // the core.
    std::string deep = R"({"type": "objectgroup"})";
    for (int n = 0; n < 40; ++n) deep = R"({"type": "group", "layers": [)" + deep + "]}";
    // Gives the tile cases a valid set, so that the tile number itself is the only fault in the
    // file.
    const std::string oneSet = R"("tilesets": [{"firstgid": 1, "name": "S_FIVE"}], )";
    // Several numbers sit just past a limit. 536870914 is 2^29 + 2, tile 2 with the diagonal flag.
    // 4294967297 is 2^32 + 1, which would pass for tile 1 if cut to 32 bits. 16777216 is one more
    // than the largest colour, 0xFFFFFF. The message gives the place with every level of nesting,
    // as in layers[0].layers[0].visible.
    const Case cases[] = {
        {"deep", R"({"layers": [)" + deep + "]}", "groups nested more than 32 deep"},
        {"diagonal", "{" + oneSet + R"("layers": [{"type": "tilelayer", "width": 2, "data": [1, 536870914]}]})",
         "layers[0].data[1]: a tile flipped diagonally (rotated) is not supported"},
        {"negative", "{" + oneSet + R"("layers": [{"type": "tilelayer", "width": 1, "data": [-1]}]})",
         "layers[0].data[0]: expected a tile number, not a negative one"},
        {"hugetile", "{" + oneSet + R"("layers": [{"type": "tilelayer", "width": 1, "data": [4294967297]}]})",
         "layers[0].data[0]: tile number out of range"},
        {"visible", R"({"layers": [{"type": "group", "layers": [{"type": "tilelayer", "visible": "no"}]}]})",
         "layers[0].layers[0].visible: expected true or false"},
        {"garbage", "{ not json", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"overflow", R"({"width": 1e999})", "not valid JSON"},
        {"notmap", "[1, 2]", "expected a map object"},
        {"objects", R"({"layers": [{"type": "objectgroup", "objects": [{"x": 1}]}]})",
         "layers[0].objects[0]: names no object type"},
        {"coords", R"({"layers": [{"type": "objectgroup", "objects": [{"type": "A", "x": "left"}]}]})",
         "layers[0].objects[0].x: expected a number"},
        {"tiles", R"({"layers": [{"type": "tilelayer", "width": 1, "data": [7]}]})",
         "layers[0].data[0]: tile 7 is in no tileset"},
        {"layer", R"({"layers": [{"type": "wobbly"}]})", "layers[0]: unknown layer type"},
        {"layertype", R"({"layers": [{"type": 5}]})", "layers[0].type: expected a text"},
        {"size", R"({"width": -3})", "room size must be positive"},
        {"bigcolour", R"({"properties": [{"name": "background", "value": 16777216}]})", "colour out of range"},
        {"minuscolour", R"({"properties": [{"name": "background", "value": -7}]})", "colour out of range"},
    };
    for (const Case& c : cases) {
        auto def = fixture::makeDefinition();
        const std::string path = writeFile(std::string("bad_") + c.name + ".json", c.text);
        EXPECT_FALSE(def->loadRoomFile(path)) << c.name;
        // Loading stops at one error per file, and that error carries both the path and the fault.
        ASSERT_EQ(def->errors().size(), 1u) << c.name;
        EXPECT_NE(def->errors()[0].find(path), std::string::npos) << def->errors()[0];
        EXPECT_NE(def->errors()[0].find(c.fault), std::string::npos) << def->errors()[0];
    }
}

TEST(Room, AFolderOrAFifoIsNoRoomFile) {
    const std::string folder = std::string(KALVORIN_BIN_DIR) + "/engine_test_folder.json";
    const std::string fifo = std::string(KALVORIN_BIN_DIR) + "/engine_test_fifo.json";
    // Both are left in the build folder by an earlier run, and mkfifo fails when its path already
    // exists.
    std::filesystem::remove_all(folder);
    std::filesystem::remove(fifo);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so the
    // loader has to refuse it without waiting.
    for (const std::string& path : {folder, fifo}) {
        auto def = fixture::makeDefinition();
        EXPECT_FALSE(def->loadRoomFile(path));
        ASSERT_EQ(def->errors().size(), 1u);
        EXPECT_NE(def->errors()[0].find(path + ": cannot be read"), std::string::npos) << def->errors()[0];
    }
}

// A hidden layer stays hidden whatever its kind, and so does all of a hidden group.
TEST(Room, AHiddenLayerOfEveryKindIsNotShown) {
    // Each object has its own x and each tile layer its own depth, to tell them apart later.
    // Inside the hidden group no layer says anything about being visible, so what hides them can
    // only come from the group, also through the inner group.
    const std::string path = writeFile("LVL_HIDDEN.json", R"({
      "type": "map", "width": 4, "height": 4, "tilewidth": 32, "tileheight": 32,
      "tilesets": [{"firstgid": 1, "name": "S_FIVE"}],
      "layers": [
        {"type": "tilelayer", "width": 1, "data": [1], "visible": false,
         "properties": [{"name": "depth", "type": "int", "value": 10}]},
        {"type": "tilelayer", "width": 1, "data": [1],
         "properties": [{"name": "depth", "type": "int", "value": 20}]},
        {"type": "objectgroup", "visible": false, "objects": [{"type": "RoomStarter", "x": 1, "y": 0}]},
        {"type": "objectgroup", "objects": [{"type": "RoomStarter", "x": 2, "y": 0}]},
        {"type": "imagelayer", "image": "S_FIVE.png", "visible": false},
        {"type": "group", "visible": false, "layers": [
          {"type": "imagelayer", "image": "S_FIVE.png"},
          {"type": "tilelayer", "width": 1, "data": [1], "properties": [{"name": "depth", "type": "int", "value": 30}]},
          {"type": "group", "layers": [{"type": "objectgroup", "objects": [{"type": "RoomStarter", "x": 3, "y": 0}]}]}]}]
    })");
    auto def = fixture::makeDefinition();
    def->addType<Starter>();
    ASSERT_TRUE(def->loadRoomFile(path)) << (def->errors().empty() ? "" : def->errors().front());
    const RoomData* r = def->room("engine_test_LVL_HIDDEN");
    ASSERT_NE(r, nullptr);
    // Hidden layers are still loaded, in file order, and only marked; index 2 is the one from the
    // hidden group.
    ASSERT_EQ(r->tileLayers.size(), 3u);
    EXPECT_FALSE(r->tileLayers[0].visible);
    EXPECT_TRUE(r->tileLayers[1].visible);
    EXPECT_FALSE(r->tileLayers[2].visible);
    ASSERT_EQ(r->backgrounds.size(), 2u);
    EXPECT_FALSE(r->backgrounds[0].visible);
    EXPECT_FALSE(r->backgrounds[1].visible);

    World w(def, 1);
    w.start("engine_test_LVL_HIDDEN");
    w.step();
    std::vector<std::pair<double, bool>> shown;
    for (const Instance* i : w.allInstances()) shown.emplace_back(i->x, i->visible);
    // Sorting by x makes the comparison independent of the order in which instances are listed.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::pair<double, bool>>{{1, false}, {2, true}, {3, false}}));
    int tiles = 0;
    // The starters have no sprite, so a sprite command showing S_FIVE can only be a tile.
    for (const DrawCmd& c : w.drawList().room)
        tiles += c.kind == DrawKind::Sprite && c.sprite == def->spriteId("S_FIVE");
    int backgrounds = 0;
    for (const DrawCmd& c : w.drawList().room) backgrounds += c.kind == DrawKind::Tiled;
    EXPECT_EQ(tiles, 1) << "only the shown tile layer's tile is drawn";
    EXPECT_EQ(backgrounds, 0);
}

// A rebuildable room is built when a world enters it after the release, once
// however often it restarts and however many copies of the world are in it,
// and given up when the last one leaves.
TEST(Room, ARebuildableRoomIsHeldOnlyWhileAWorldIsInIt) {
    auto def = threeRooms();
    int builds = 0;
    bool buildable = true;
    // Counts its successful builds, and gives nothing while buildable is false, which stands for a
    // room that can no longer be made. It refers to the two variables, so the test can change the
    // outcome later.
    const auto rebuild = [&]() -> std::optional<RoomData> {
        if (!buildable) return std::nullopt;
        ++builds;
        return fixture::room("L", {fixture::at("RoomStarter", 7, 0)});
    };
    def->addRoom(fixture::room("L", {fixture::at("RoomStarter", 7, 0)}), rebuild);
    def->validate();
    EXPECT_TRUE(def->errors().empty());
    // Drops the data but not the room: it is still known by name, and asking for it does not build
    // it.
    def->releaseRebuildableRooms();
    EXPECT_TRUE(def->hasRoom("L"));
    EXPECT_EQ(builds, 0);

    // Watches the room data without keeping it alive, so that only the worlds decide when it goes.
    std::weak_ptr<const RoomData> seen;
    {
        World w(def, 1);
        w.start("L");
        seen = def->useRoom("L");
        EXPECT_EQ(w.count<Starter>(), 1);
        // The copy shares the room data with the first world, so the three restarts in each of
        // them need no second build.
        World copy(w);
        for (int n = 0; n < 3; ++n) {
            w.restartRoom();
            w.step();
            copy.restartRoom();
            copy.step();
        }
        EXPECT_EQ(builds, 1);
        EXPECT_EQ(copy.count<Starter>(), 1);
        // The first world leaves while the copy stays, so the data must last until the copy ends
        // with the block.
        w.gotoRoom("A");
        w.step();
        EXPECT_FALSE(seen.expired()) << "the copy is still in the room";
    }
    EXPECT_TRUE(seen.expired());

    // Gone when it cannot be built again: an error, not a crash, and the
    // world stays where it was.
    buildable = false;
    World w(def, 1);
    w.start("A");
    w.gotoRoom("L");
    w.step();
    EXPECT_EQ(w.roomName(), "A");
    ASSERT_FALSE(w.errors().empty());
    EXPECT_EQ(w.errors().back(), "room 'L' could not be built again");

    // room() keeps what it gives.
    buildable = true;
    // Nothing held the room any more, so this is the second build. The definition now keeps the
    // data itself, so the calls below return the same pointer and the count stays at 2.
    const RoomData* kept = def->room("L");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(def->room("L"), kept);
    EXPECT_EQ(def->useRoom("L").get(), kept);
    EXPECT_EQ(builds, 2);
}

TEST(Room, ValidationReportsUnknownTypesInRooms) {
    auto def = fixture::makeDefinition();
    // The last field is the place in the room file, which the error repeats so that the object can
    // be found.
    def->addRoom(fixture::room("A", {{"NO_SUCH_TYPE", 0, 0, 1, 1, 0, kWhite, "layers[0].objects[4]"}}));
    def->setRoomOrder({"A", "MISSING"});
    def->validate();
    // One error for the placed type and one for the room missing from the order, in that sequence.
    ASSERT_EQ(def->errors().size(), 2u);
    EXPECT_NE(def->errors()[0].find("layers[0].objects[4]: unknown object type 'NO_SUCH_TYPE'"), std::string::npos);
    EXPECT_NE(def->errors()[1].find("MISSING"), std::string::npos);
}

}  // namespace
