// The level file format: what a good file builds, and every rejection with
// its file and place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/registration.h"
#include "level/level_file.h"
#include "level/level_fixture.h"

namespace {

// Registers the level's types, as the game does before reading levels.
void registerTypes() {
    // The definition is gone when this returns, and parseLevel is given none, so the type names it
    // checks must live outside any one definition. Tests call this themselves so as not to depend
    // on which ran before.
    eng::GameDefinition def;
    game::registerLevel(def);
}

const eng::PlacedInstance* placedAt(const eng::RoomData& r, const std::string& type, double x, double y) {
    for (const eng::PlacedInstance& p : r.instances)
        if (p.type == type && p.x == x && p.y == y) return &p;
    return nullptr;
}

TEST(LevelFile, BuildsTheRoomFromSectionsSideBySide) {
    registerTypes();
    const std::string text = R"(; two screens
room N_KALVORIN_02
cell 64
background 1708048
border 512 100
tempo 128
offset 15.5
legend
# O_BLOQUE_SOLIDO
^ O_PELIGRO_01
v O_PELIGRO_01 yscale=-1 dy=64
R object294 dx=32 dy=32

section one
#####
..v..
R....
#####

section two
; a spike on the floor, a short row padded
###
.
..^
###
)";
    const game::LevelParse p = game::parseLevel(text, "two.lvl");
    ASSERT_TRUE(p.errors.empty()) << p.errors.front();
    ASSERT_TRUE(p.room);
    const eng::RoomData& r = *p.room;
    EXPECT_EQ(r.name, "N_KALVORIN_02");
    EXPECT_EQ(r.width, 8 * 64);
    EXPECT_EQ(r.height, 4 * 64);
    EXPECT_EQ(r.background, 1708048u);
    EXPECT_EQ(r.view.borderX, 512);
    EXPECT_EQ(r.view.borderY, 100);
    EXPECT_EQ(r.source, "two.lvl");
    const std::optional<game::LevelBeat> beat = game::levelBeat(r);
    ASSERT_TRUE(beat);
    EXPECT_EQ(beat->tempo, 128);
    EXPECT_EQ(beat->offset, 15.5);
    // At 60 steps a second, 128 beats a minute gives 3600 / 128 = 28.125.
    EXPECT_DOUBLE_EQ(beat->stepsPerBeat(), 28.125);
    // Beat 2 falls on step 71.75: a press on 70 is early, one on 73 late.
    EXPECT_DOUBLE_EQ(beat->fromBeat(70), -1.75);
    EXPECT_DOUBLE_EQ(beat->fromBeat(73), 1.25);
    // Beats run backwards past the offset too: the one before 15.5 lies at -12.625, which is
    // nearer to step 0 than 15.5 is, so the result is +12.625.
    EXPECT_DOUBLE_EQ(beat->fromBeat(0), -15.5 + 28.125);
    EXPECT_NE(placedAt(r, "object294", 32, 2 * 64 + 32), nullptr);
    // The second section starts at column 5.
    const eng::PlacedInstance* spike = placedAt(r, "O_PELIGRO_01", 7 * 64, 2 * 64);
    ASSERT_NE(spike, nullptr);
    // The place counts columns in the file's own line, so it says 3 although the spike stands in
    // the room's eighth column.
    EXPECT_EQ(r.place(*spike), "two.lvl:24:3");
    const eng::PlacedInstance* hanging = placedAt(r, "O_PELIGRO_01", 2 * 64, 64 + 64);
    ASSERT_NE(hanging, nullptr);
    EXPECT_EQ(hanging->yscale, -1);
    int blocks = 0;
    for (const eng::PlacedInstance& i : r.instances) blocks += i.type == "O_BLOQUE_SOLIDO";
    // Section one has 5 + 5 blocks and section two 3 + 3. The cells that pad the short row add
    // none.
    EXPECT_EQ(blocks, 16);
}

TEST(LevelFile, RejectsBadLevelsNamingTheFileAndThePlace) {
    registerTypes();
    const std::string head = "room N_KALVORIN_01\nlegend\n# O_BLOQUE_SOLIDO\nR object294\n";
    struct Case {
        const char* what;
        std::string text;
        std::string error;  // a part of the expected message
    };
    // A place gives the column in the file's line, but the message on an open row gives the column
    // of the room: 12:2 in the later section is room column 4, after the 2 columns of section a. A
    // bad option value is placed at the value, as 3:25 for blend=-1, and an unknown option at its
    // name, as 4:13 for spin.
    const Case cases[] = {
        {"no runner", head + "section a\n####\n....\n####\n", "bad.lvl:5: no runner (object294) is placed"},
        {"two runners", head + "section a\n####\nR.R.\n####\n",
         "2 runners (object294) are placed, at bad.lvl:7:1 bad.lvl:7:3"},
        {"width 0", head + "section a\n", "bad.lvl:5: room width is 0"},
        {"no grid", head, "room width is 0"},
        {"unknown type", head + "Z O_NO_SUCH_THING\nsection a\n####\nR.Z.\n####\n",
         "bad.lvl:5:3: unknown object type 'O_NO_SUCH_THING'"},
        {"character not in the legend", head + "section a\n####\nR.k.\n####\n",
         "bad.lvl:7:3: 'k' is not in the legend"},
        {"open top", head + "section a\n##.#\nR...\n####\n", "bad.lvl:6:3: the top row is open at column 3"},
        {"open bottom", head + "section a\n####\nR...\n###\n", "bad.lvl:8:4: the bottom row is open at column 4"},
        {"open bottom in a later section", head + "section a\n##\nR.\n##\nsection b\n##\n..\n#.\n",
         "bad.lvl:12:2: the bottom row is open at column 4"},
        {"sections of different heights", head + "section a\n##\nR.\n##\nsection b\n##\n##\n",
         "bad.lvl:9: section 'b' has 2 rows; the first section has 3"},
        {"no room name", "legend\nR object294\nsection a\n#\nR\n#\n", "the level names no room"},
        {"a setting that is not a number", "room A\ncell big\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:2:6: 'big' is not a number"},
        {"a setting that is not finite", "room A\ncell inf\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:2:6: 'inf' is not a number"},
        {"a negative colour", "room A\nbackground -7\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:2:12: background must be a whole number from 0 to 16777215"},
        {"a colour too large", "room A\nbackground 1e300\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:2:12: background must be a whole number from 0 to 16777215"},
        {"a colour not whole", "room A\nbackground 2.5\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:2:12: background must be a whole number from 0 to 16777215"},
        {"a negative blend", "room A\nlegend\n# O_BLOQUE_SOLIDO blend=-1\nR object294\nsection a\n#\nR\n#\n",
         "bad.lvl:3:25: blend must be a whole number from 0 to 16777215"},
        {"a blend too large", "room A\nlegend\n# O_BLOQUE_SOLIDO\nR object294 blend=16777216\nsection a\n#\nR\n#\n",
         "bad.lvl:4:19: blend must be a whole number"},
        {"a tempo of 0", "room A\ntempo 0\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:2:7: tempo must be above 0 and at most 600 beats a minute"},
        {"a tempo too fast", "room A\ntempo 601\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:2:7: tempo must be above 0"},
        {"a tempo of two numbers", "room A\ntempo 120 15\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:2:1: 'tempo' takes 1 value(s)"},
        {"a tempo that is not a number", "room A\ntempo fast\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:2:7: 'fast' is not a number"},
        {"a negative offset", "room A\ntempo 120\noffset -3\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:3:8: offset must be a step from 0 to 100000"},
        {"an offset with no tempo", "room A\noffset 15\n" + head.substr(18) + "section a\n#\nR\n#\n",
         "bad.lvl:2:1: 'offset' places the beats of a 'tempo', and the level gives none"},
        {"an unknown option", "room A\nlegend\n# O_BLOQUE_SOLIDO\nR object294 spin=3\nsection a\n#\nR\n#\n",
         "bad.lvl:4:13: unknown option 'spin'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const game::LevelParse p = game::parseLevel(c.text, "bad.lvl");
        EXPECT_FALSE(p.room);
        // The messages are joined because a bad level may give several, and the expected one need
        // not come first; a failure prints them all.
        std::string all;
        for (const std::string& e : p.errors) all += e + "\n";
        EXPECT_NE(all.find(c.error), std::string::npos) << all;
    }
}

// A vertical tab or form feed is blank like a space wherever it stands: a
// header line of nothing else once crashed the loader.
TEST(LevelFile, EveryBlankCharacterIsBlankEverywhere) {
    registerTypes();
    for (const char* blank : {"\v", "\f", "\t", "\r"}) {
        SCOPED_TRACE(static_cast<int>(blank[0]));
        const std::string b = blank;
        // Here the blank stands alone on a line, between a word and its value, after a value and
        // before an option. The grid rows hold none.
        const std::string text = b + "\nroom" + b + "N_KALVORIN_02\n" + b + "\nbackground" + b + "5" + b +
                                 "\nlegend\n" + b + "\n#" + b + "O_BLOQUE_SOLIDO" + b + "dy=2\nR object294\n" + b +
                                 "\nsection" + b + "a\n##\nR.\n##\n" + b + "\n";
        const game::LevelParse p = game::parseLevel(text, "blank.lvl");
        ASSERT_TRUE(p.errors.empty()) << p.errors.front();
        EXPECT_EQ(p.room->name, "N_KALVORIN_02");
        EXPECT_EQ(p.room->background, 5u);
        // No cell line is given, so the default of 64 applies: the block in column 1 of the top
        // row stands at x 64, and dy moves it to y 2.
        EXPECT_NE(placedAt(*p.room, "O_BLOQUE_SOLIDO", 64, 2), nullptr);
        EXPECT_FALSE(game::levelBeat(*p.room));  // no tempo given
    }
}

TEST(LevelFile, TheGameRefusesABadLevelFolder) {
    registerTypes();
    const std::string dir = std::string(KALVORIN_BIN_DIR) + "/level_file_test_levels";
    std::filesystem::create_directories(dir);
    {
        // Each stream is a temporary, closed at the end of its own statement, so both files are
        // complete before loadLevels reads them.
        std::ofstream(dir + "/a_good.lvl") << lv::flatLevel("N_KALVORIN_04", 20);
        std::ofstream(dir + "/b_bad.lvl") << "room N_KALVORIN_05\nlegend\n# O_BLOQUE_SOLIDO\nsection a\n##\n..\n##\n";
    }
    eng::GameDefinition def;
    game::loadLevels(def, dir);
    EXPECT_NE(def.room("N_KALVORIN_04"), nullptr);
    // The bad file neither stops the good one from loading nor leaves a room behind; it only adds
    // one error to the definition.
    EXPECT_EQ(def.room("N_KALVORIN_05"), nullptr);
    ASSERT_EQ(def.errors().size(), 1u);
    EXPECT_NE(def.errors()[0].find("b_bad.lvl:4: no runner"), std::string::npos) << def.errors()[0];
}

// The game gives up a level's room when it is left and builds it again from
// the text when it is entered: every level must come back exactly as it was
// first built, dressing and all.
TEST(LevelFile, EveryLevelBuiltAgainIsTheRoomFirstBuilt) {
    // This test does not call registerTypes, so when it runs alone the types that loadLevels needs
    // come from making the whole game first. Keep this line ahead of the load.
    const auto played = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    eng::GameDefinition first;
    game::loadLevels(first, std::string(KALVORIN_DATA_DIR) + "/levels");
    ASSERT_TRUE(first.errors().empty());
    // Without a floor on the count, an empty folder would let the loop below pass with nothing
    // compared.
    ASSERT_GT(first.roomOrder().size(), 40u);
    // Line and column count too, so a rebuilt instance must also report the same place. Numbers
    // are compared exactly, because the same text must give the same values.
    const auto sameInstance = [](const eng::PlacedInstance& a, const eng::PlacedInstance& b) {
        return a.type == b.type && a.x == b.x && a.y == b.y && a.xscale == b.xscale && a.yscale == b.yscale &&
               a.angle == b.angle && a.blend == b.blend && a.label == b.label && a.line == b.line && a.col == b.col &&
               a.frame == b.frame && a.visible == b.visible;
    };
    const auto sameTile = [](const eng::Tile& a, const eng::Tile& b) {
        return a.sprite == b.sprite && a.frame == b.frame && a.x == b.x && a.y == b.y && a.xscale == b.xscale &&
               a.yscale == b.yscale;
    };
    for (const std::string& name : first.roomOrder()) {
        SCOPED_TRACE(name);
        // Holding the shared pointer keeps the rebuilt room alive while it is compared; the other
        // room belongs to first, which outlives the loop.
        const std::shared_ptr<const eng::RoomData> again = played->useRoom(name);
        const eng::RoomData* was = first.room(name);
        ASSERT_TRUE(again && was);
        EXPECT_EQ(again->source, was->source);
        EXPECT_EQ(again->settings, was->settings);
        // Given both ends, std::equal returns false for lists of different lengths instead of
        // reading past the shorter one.
        EXPECT_TRUE(std::equal(again->instances.begin(), again->instances.end(), was->instances.begin(),
                               was->instances.end(), sameInstance));
        // The layers are indexed side by side below, so a difference in number has to end the test
        // here.
        ASSERT_EQ(again->tileLayers.size(), was->tileLayers.size());
        for (std::size_t l = 0; l < was->tileLayers.size(); ++l) {
            const eng::TileLayer &a = again->tileLayers[l], &b = was->tileLayers[l];
            EXPECT_TRUE(a.depth == b.depth && a.blend == b.blend && a.visible == b.visible);
            EXPECT_TRUE(std::equal(a.tiles.begin(), a.tiles.end(), b.tiles.begin(), b.tiles.end(), sameTile));
        }
    }
}

}  // namespace
