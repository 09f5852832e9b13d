// Game state values, the one tolerance, and the whole-state save and load.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/save.h"
#include "fixtures.h"

using namespace eng;

namespace {

struct TestState : State<TestState> {
    ValueArray velocidad = 0;
    ValueArray textkelo;
    ValueArray nivelgg;
    ValueArray musicakalvorin;  // no start value
    void visit(StateVisitor& v) override {
        ENG_FIELD(v, velocidad);
        ENG_FIELD(v, textkelo);
        ENG_FIELD(v, nivelgg);
        ENG_FIELD(v, musicakalvorin);
    }
};

// Asks for a load in its step and then overwrites a value, as the boot
// object does: the load must win because it is carried out at the step's end.
struct Loader : Object<Loader> {
    static void describe(TypeBuilder<Loader>& b) { b.name("StateLoader"); }
    void onStep() override {
        world().loadState("kalvorin");
        world().state<TestState>().velocidad = 99;
    }
};

std::shared_ptr<GameDefinition> definition() {
    auto def = fixture::makeDefinition();
    def->setState([] { return std::make_unique<TestState>(); });
    def->addRoom(fixture::room("R"));
    return def;
}

TEST(Value, UnsetComparesUnequalToEveryNumberAndReadsAsZero) {
    const ValueArray none;
    EXPECT_FALSE(none == 0);
    EXPECT_FALSE(none[0] == 0.0);
    EXPECT_FALSE(none[0] == "");
    EXPECT_EQ(none.real(), 0);
    EXPECT_EQ(none[5].text(), "");
    EXPECT_TRUE(none[-1].isUnset());
    EXPECT_TRUE(Value() == Value());
}

TEST(Value, RealsCompareWithOneTolerance) {
    double v = 1.0;
    for (int i = 0; i < 30; ++i) v += 0.02;
    EXPECT_NE(v, 1.6);
    EXPECT_TRUE(Value(v) == 1.6);
    EXPECT_FALSE(Value(1.6001) == 1.6);
    EXPECT_FALSE(Value("1.6") == 1.6);
}

TEST(Value, AnIndexBeyondTheBoundIsAbsorbedNotAllocated) {
    ValueArray a;
    a[ValueArray::kMaxIndex] = 1;
    EXPECT_EQ(a.size(), ValueArray::kMaxIndex + 1);
    a[1000000000] = 5;
    a[-3] = 5;
    EXPECT_EQ(a.size(), ValueArray::kMaxIndex + 1);
    EXPECT_TRUE(a[1000000000].isUnset());
}

TEST(Save, EveryKindOfValueRoundTripsExactly) {
    auto store = std::make_shared<MemorySaveStore>();
    World w(definition(), 1);
    w.setSaveStore(store);
    w.start();
    auto& s = w.state<TestState>();
    s.velocidad = -1.04;
    s.nivelgg[3] = 1.6000000000000005;
    s.nivelgg[1] = 0.1 + 0.2;
    s.textkelo = Value("say \"hola\"\nañejo ü €");
    s.musicakalvorin[2] = Value(std::string("bad \xff utf-8"));  // must not fail the save
    w.saveState("kalvorin");
    ASSERT_TRUE(w.errors().empty());

    World fresh(definition(), 2);
    fresh.setSaveStore(store);
    fresh.start();
    fresh.loadState("kalvorin");
    fresh.step();
    const auto& t = fresh.state<TestState>();
    EXPECT_TRUE(t.velocidad[0].identical(Value(-1.04)));
    EXPECT_TRUE(t.nivelgg[3].identical(Value(1.6000000000000005)));
    EXPECT_TRUE(t.nivelgg[1].identical(Value(0.1 + 0.2)));
    EXPECT_TRUE(t.nivelgg[0].isUnset());
    EXPECT_TRUE(t.musicakalvorin[0].isUnset());
    EXPECT_EQ(t.musicakalvorin[2].text().substr(0, 4), "bad ");
    EXPECT_EQ(t.textkelo[0].text(), "say \"hola\"\nañejo ü €");
}

TEST(Save, ALoadIsCarriedOutAtTheEndOfTheStepOverTheCurrentState) {
    auto store = std::make_shared<MemorySaveStore>();
    store->slots["kalvorin"] = R"({"format": "kalvorin-save", "version": 1, "globals": {"velocidad": {"0": 3}}})";
    auto def = definition();
    def->addType<Loader>();
    World w(def, 1);
    w.setSaveStore(store);
    w.start();
    w.state<TestState>().textkelo = Value("kept");
    w.create<Loader>(0, 0);
    w.step();
    EXPECT_EQ(w.state<TestState>().velocidad.real(), 3);         // the load won over the handler's 99
    EXPECT_EQ(w.state<TestState>().textkelo[0].text(), "kept");  // not in the file: keeps its value
    ASSERT_FALSE(w.log().empty());
    EXPECT_EQ(w.log().back().kind, RequestKind::Load);
    EXPECT_EQ(w.log().back().number, 1);
}

TEST(Save, AMissingSlotDoesNothing) {
    auto store = std::make_shared<MemorySaveStore>();
    World w(definition(), 1);
    w.setSaveStore(store);
    w.start();
    w.state<TestState>().velocidad = 7;
    w.loadState("kalvorin");
    w.step();
    EXPECT_EQ(w.state<TestState>().velocidad.real(), 7);
    EXPECT_TRUE(w.errors().empty());
}

TEST(Save, ABadSlotLeavesTheStateUntouchedAndIsKeptAside) {
    const std::string good =
        R"({"format": "kalvorin-save", "version": 1, "room": "R", "globals": {"velocidad": {"0": 3}}})";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", "\x01\x02 garbage \xff"},
        {"number overflow", R"({"format": "kalvorin-save", "version": 1, "globals": {"velocidad": {"0": 1e999}}})"},
        {"wrong type", R"({"format": "kalvorin-save", "version": 1, "globals": {"velocidad": {"0": true}}})"},
        {"wrong shape", R"({"format": "kalvorin-save", "version": 1, "globals": {"velocidad": [3]}})"},
        {"huge index", R"({"format": "kalvorin-save", "version": 1, "globals": {"nivelgg": {"1000000000": 1}}})"},
        {"unknown room", R"({"format": "kalvorin-save", "version": 1, "room": "ATLANTIS", "globals": {}})"},
        {"newer version", R"({"format": "kalvorin-save", "version": 2, "globals": {"velocidad": {"0": 3}}})"},
        // The first value is good; nothing at all may be applied.
        {"bad after good",
         R"({"format": "kalvorin-save", "version": 1, "globals": {"velocidad": {"0": 3}, "nivelgg": {"x": 1}}})"},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<MemorySaveStore>();
        store->slots["kalvorin"] = c.text;
        World w(definition(), 1);
        w.setSaveStore(store);
        w.start();
        w.state<TestState>().velocidad = 7;
        w.loadState("kalvorin");
        w.step();
        EXPECT_EQ(w.state<TestState>().velocidad.real(), 7) << c.name;
        EXPECT_EQ(w.state<TestState>().nivelgg.size(), 0u) << c.name;
        EXPECT_EQ(store->slots.count("kalvorin"), 0u) << c.name;
        ASSERT_EQ(store->slots.count("kalvorin.bad-1"), 1u) << c.name;
        EXPECT_EQ(store->slots["kalvorin.bad-1"], c.text) << c.name;
        EXPECT_EQ(w.errors().size(), 1u) << c.name;
    }
}

TEST(Save, SlotNamesAreNeverPaths) {
    for (const char* bad : {"", "../x", "a/b", "a.b", "C:", "..", "save 01", "ñ"})
        EXPECT_FALSE(validSlotName(bad)) << bad;
    for (const char* ok : {"kalvorin", "save01", "save-49", "A_b"}) EXPECT_TRUE(validSlotName(ok)) << ok;
    auto store = std::make_shared<MemorySaveStore>();
    World w(definition(), 1);
    w.setSaveStore(store);
    w.start();
    w.saveState("../../etc/passwd");
    EXPECT_TRUE(store->slots.empty());
}

TEST(Save, AFailureBetweenWriteAndRenameLeavesTheOldSlotIntact) {
    const std::string dir = std::string(KALVORIN_BIN_DIR) + "/engine_test_saves";
    std::filesystem::remove_all(dir);
    auto store = std::make_shared<FolderSaveStore>(dir);
    World w(definition(), 1);
    w.setSaveStore(store);
    w.start();
    w.state<TestState>().velocidad = 1;
    w.saveState("kalvorin");
    w.state<TestState>().velocidad = 2;
    store->failNextRename();
    w.saveState("kalvorin");
    EXPECT_EQ(w.errors().size(), 1u);

    World fresh(definition(), 1);
    fresh.setSaveStore(std::make_shared<FolderSaveStore>(dir));
    fresh.start();
    fresh.loadState("kalvorin");
    fresh.step();
    EXPECT_EQ(fresh.state<TestState>().velocidad.real(), 1);

    // And a bad file on disk is kept beside the slot.
    std::ofstream(store->pathOf("kalvorin")) << "{ broken";
    fresh.loadState("kalvorin");
    fresh.step();
    EXPECT_TRUE(std::filesystem::exists(dir + "/kalvorin.bad-1"));
    EXPECT_FALSE(std::filesystem::exists(store->pathOf("kalvorin")));
}

}  // namespace
