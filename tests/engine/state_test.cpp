// Game state values, the one tolerance, and the whole-state save and load.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/save.h"
#include "fixtures.h"

using namespace eng;

namespace {

// State made of value arrays, so that the tests reach numbers, text and unset elements. The names
// given to ENG_FIELD are the keys under "globals" in the JSON slots written out below; a renamed
// field no longer matches those texts.
struct TestState : State<TestState> {
    // A plain assignment sets element 0, the one real() reads and the slots store under the key
    // "0".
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

// Gives a fresh definition on each call, so a test can add types or hooks to its own without
// touching another's. "R" is its one room, which is why a slot naming "ATLANTIS" is refused.
std::shared_ptr<GameDefinition> definition() {
    auto def = fixture::makeDefinition();
    def->setState([] { return std::make_unique<TestState>(); });
    def->addRoom(fixture::room("R"));
    return def;
}

// A started world on `store` that asked for the slot "kalvorin" over a
// velocidad of 7, after the step that carried the load out.
std::unique_ptr<World> afterLoad(std::shared_ptr<SaveStore> store) {
    auto w = std::make_unique<World>(definition(), 1);
    w->setSaveStore(std::move(store));
    w->start();
    // 7 is neither the start value 0 nor the 3 used in the slots, so a value left alone can be
    // told from one reset or loaded.
    w->state<TestState>().velocidad = 7;
    w->loadState("kalvorin");
    // loadState only asks; the store is read and the result applied within this step. A bad slot
    // has to end up in errors(), not as an exception out of step().
    EXPECT_NO_THROW(w->step());
    return w;
}

// Loads `text` as the slot: nothing may be applied, the file must be kept
// aside as it was, and one error said.
void expectKeptAsideUnapplied(const std::string& name, const std::string& text) {
    // Puts the case's name into every failure message, since many cases share these checks.
    SCOPED_TRACE(name);
    auto store = std::make_shared<MemorySaveStore>();
    store->slots["kalvorin"] = text;
    auto w = afterLoad(store);
    EXPECT_EQ(w->state<TestState>().velocidad.real(), 7);
    // nivelgg starts with no elements, so a size above 0 would show that part of the slot had been
    // applied.
    EXPECT_EQ(w->state<TestState>().nivelgg.size(), 0u);
    EXPECT_EQ(store->slots.count("kalvorin"), 0u);
    // The count has to be checked before the lookup below: operator[] on the map would create an
    // empty entry, and the case with an empty text would then pass without any file kept aside.
    ASSERT_EQ(store->slots.count("kalvorin.bad-1"), 1u);
    EXPECT_EQ(store->slots["kalvorin.bad-1"], text);
    EXPECT_EQ(w->errors().size(), 1u);
}

TEST(Value, UnsetComparesUnequalToEveryNumberAndReadsAsZero) {
    const ValueArray none;
    EXPECT_FALSE(none == 0);
    EXPECT_FALSE(none[0] == 0.0);
    // An unset value reads as "" through text() and as 0 through real(), yet equals neither. Code
    // can so tell "not set" from a stored zero or empty text.
    EXPECT_FALSE(none[0] == "");
    EXPECT_EQ(none.real(), 0);
    EXPECT_EQ(none[5].text(), "");
    EXPECT_TRUE(none[-1].isUnset());
    EXPECT_TRUE(Value() == Value());
}

TEST(Value, RealsCompareWithOneTolerance) {
    double v = 1.0;
    // Thirty additions of 0.02 should give 1.6 but gather rounding error. The raw doubles differ
    // while Value calls them equal; 1.6001 is a real difference and lies outside the tolerance.
    for (int i = 0; i < 30; ++i) v += 0.02;
    EXPECT_NE(v, 1.6);
    EXPECT_TRUE(Value(v) == 1.6);
    EXPECT_FALSE(Value(1.6001) == 1.6);
    // Text does not equal a number, even when it spells the same one.
    EXPECT_FALSE(Value("1.6") == 1.6);
}

TEST(Value, AnIndexBeyondTheBoundIsAbsorbedNotAllocated) {
    ValueArray a;
    // Writing grows the array up to the index, so the highest one allowed gives kMaxIndex + 1
    // elements.
    a[ValueArray::kMaxIndex] = 1;
    EXPECT_EQ(a.size(), ValueArray::kMaxIndex + 1);
    // Writes past the bound or below zero are dropped: the size stays, and reading the same index
    // gives unset, not 5.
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
    // This differs from 1.6 only in the last digits of a double. A save with fewer digits would
    // lose it, and == would not notice because of its tolerance, so the checks below use
    // identical().
    s.nivelgg[3] = 1.6000000000000005;
    // Indexes 3 and 1 are set while 0 and 2 stay unset. The holes must come back as unset, not as
    // zeros.
    s.nivelgg[1] = 0.1 + 0.2;
    // The quotes and the line break need escaping in JSON, and the accented letters and the euro
    // sign take several bytes in UTF-8.
    s.textkelo = Value("say \"hola\"\nañejo ü €");
    s.musicakalvorin[2] = Value(std::string("bad \xff utf-8"));  // must not fail the save
    w.saveState("kalvorin");
    ASSERT_TRUE(w.errors().empty());

    World fresh(definition(), 2);
    // The second world shares nothing with the first but the store, so whatever it holds after the
    // load came through the saved text.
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
    // Only the part before the byte 0xff is compared: that byte cannot stand in UTF-8, so it need
    // not come back unchanged.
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
    // Within this step the Loader asks for the load and writes 99; at the end the slot's 3
    // replaces it. Were the load carried out inside loadState, 99 would remain.
    w.step();
    EXPECT_EQ(w.state<TestState>().velocidad.real(), 3);         // the load won over the handler's 99
    EXPECT_EQ(w.state<TestState>().textkelo[0].text(), "kept");  // not in the file: keeps its value
    ASSERT_FALSE(w.log().empty());
    EXPECT_EQ(w.log().back().kind, RequestKind::Load);
    // 1 marks a request that succeeded; the disk tests below expect 0 for a save that could not be
    // written.
    EXPECT_EQ(w.log().back().number, 1);
}

// A slot that is not there is no error, unlike one that is there but empty, which counts as bad.
TEST(Save, AMissingSlotDoesNothing) {
    auto w = afterLoad(std::make_shared<MemorySaveStore>());
    EXPECT_EQ(w->state<TestState>().velocidad.real(), 7);
    EXPECT_TRUE(w->errors().empty());
}

TEST(Save, TheLoadHookSeesTheLoadedValuesAndRunsOnlyWhenALoadIsApplied) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no slot
        int calls;
    };
    const Case cases[] = {
        {"applied", R"({"format": "kalvorin-save", "version": 1, "globals": {"velocidad": {"0": 3}}})", 1},
        {"missing", nullptr, 0},
        {"bad", "not a save", 0},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<MemorySaveStore>();
        // A null text leaves the store without the slot. Storing "" instead would turn the missing
        // case into a bad one.
        if (c.text) store->slots["kalvorin"] = c.text;
        auto def = definition();
        int calls = 0;
        // -1 is in no slot, so it stands for "the hook has not run".
        double seen = -1;
        def->setLoadHook([&](World& w) {
            ++calls;
            seen = w.state<TestState>().velocidad.real();
            // Written over the loaded 3 from inside the hook; the 5 still there after the step
            // shows that the values are applied before the hook runs, not again after it.
            w.state<TestState>().velocidad = 5;
        });
        World w(def, 1);
        w.setSaveStore(store);
        w.start();
        w.loadState("kalvorin");
        w.step();
        EXPECT_EQ(calls, c.calls) << c.name;
        if (c.calls) {
            EXPECT_EQ(seen, 3) << c.name;
            EXPECT_EQ(w.state<TestState>().velocidad.real(), 5) << "the hook's word is the last";
        }
    }
}

TEST(Save, ABadSlotLeavesTheStateUntouchedAndIsKeptAside) {
    // A valid slot, cut in half below so that its JSON ends in the middle.
    const std::string good =
        R"({"format": "kalvorin-save", "version": 1, "room": "R", "globals": {"velocidad": {"0": 3}}})";
    struct Case {
        const char* name;
        std::string text;
    };
    // The cases fail at different depths: some are not JSON, some hold a wrong version, room or
    // shape, some a value that does not fit. 1e999 is beyond the range of a double. The index
    // 1000000000 is absorbed when code writes to it, but in a slot it makes the whole file bad.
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
    for (const Case& c : cases) expectKeptAsideUnapplied(c.name, c.text);
}

TEST(Save, AFieldOfTheWrongKindIsABadSlotNeverAnException) {
    // Every field of the slot, each given every kind it must not have.
    const std::string head = R"("format": "kalvorin-save", "version": 1)";
    // Each text is valid JSON, so parsing succeeds and the checks on kind must do the refusing.
    // The huge version is 2^64 - 1, which fits no signed 64-bit integer; the index cases are keys
    // that are not plain digits.
    const std::pair<const char*, std::string> cases[] = {
        {"whole slot null", "null"},
        {"whole slot array", R"([{"format": "kalvorin-save"}])"},
        {"whole slot text", R"("kalvorin-save")"},
        {"whole slot number", "1"},
        {"format number", R"({"format": 1, "version": 1, "globals": {}})"},
        {"format null", R"({"format": null, "version": 1, "globals": {}})"},
        {"format true", R"({"format": true, "version": 1, "globals": {}})"},
        {"format array", R"({"format": ["kalvorin-save"], "version": 1, "globals": {}})"},
        {"format object", R"({"format": {"kalvorin-save": 1}, "version": 1, "globals": {}})"},
        {"version text", R"({"format": "kalvorin-save", "version": "1", "globals": {}})"},
        {"version null", R"({"format": "kalvorin-save", "version": null, "globals": {}})"},
        {"version real", R"({"format": "kalvorin-save", "version": 1.5, "globals": {}})"},
        {"version array", R"({"format": "kalvorin-save", "version": [1], "globals": {}})"},
        {"version huge", R"({"format": "kalvorin-save", "version": 18446744073709551615, "globals": {}})"},
        {"room number", "{" + head + R"(, "room": 3, "globals": {}})"},
        {"room null", "{" + head + R"(, "room": null, "globals": {}})"},
        {"room array", "{" + head + R"(, "room": ["R"], "globals": {}})"},
        {"globals null", "{" + head + R"(, "globals": null})"},
        {"globals array", "{" + head + R"(, "globals": [{"velocidad": {"0": 3}}]})"},
        {"globals text", "{" + head + R"(, "globals": "velocidad"})"},
        {"global number", "{" + head + R"(, "globals": {"velocidad": 3}})"},
        {"global null", "{" + head + R"(, "globals": {"velocidad": null}})"},
        {"global text", "{" + head + R"(, "globals": {"velocidad": "3"}})"},
        {"value array", "{" + head + R"(, "globals": {"velocidad": {"0": [3]}}})"},
        {"value object", "{" + head + R"(, "globals": {"velocidad": {"0": {"x": 3}}}})"},
        {"value real of a number", "{" + head + R"(, "globals": {"velocidad": {"0": {"real": 3}}}})"},
        {"value real unknown", "{" + head + R"(, "globals": {"velocidad": {"0": {"real": "big"}}}})"},
        {"index negative", "{" + head + R"(, "globals": {"velocidad": {"-1": 3}}})"},
        {"index spaced", "{" + head + R"(, "globals": {"velocidad": {" 1": 3}}})"},
    };
    for (const auto& [name, text] : cases) expectKeptAsideUnapplied(name, text);
}

TEST(Save, SlotNamesAreNeverPaths) {
    // A dot is refused too, so no slot can be given a name such as "kalvorin.bad-1", under which a
    // bad file is kept aside.
    for (const char* bad : {"", "../x", "a/b", "a.b", "C:", "..", "save 01", "ñ"})
        EXPECT_FALSE(validSlotName(bad)) << bad;
    for (const char* ok : {"kalvorin", "save01", "save-49", "A_b"}) EXPECT_TRUE(validSlotName(ok)) << ok;
    auto store = std::make_shared<MemorySaveStore>();
    World w(definition(), 1);
    w.setSaveStore(store);
    w.start();
    // The world refuses the name before anything gets to the store.
    w.saveState("../../etc/passwd");
    EXPECT_TRUE(store->slots.empty());
}

TEST(Save, AFailureBetweenWriteAndRenameLeavesTheOldSlotIntact) {
    const std::string dir = std::string(KALVORIN_BIN_DIR) + "/engine_test_saves";
    // Leftovers of an earlier run would spoil the checks, above all an old kalvorin.bad-1. The
    // store makes the folder again when it saves.
    std::filesystem::remove_all(dir);
    auto store = std::make_shared<FolderSaveStore>(dir);
    World w(definition(), 1);
    w.setSaveStore(store);
    w.start();
    w.state<TestState>().velocidad = 1;
    w.saveState("kalvorin");
    w.state<TestState>().velocidad = 2;
    // Makes the next write stop after its data is written but before it replaces the slot. The old
    // file, with velocidad 1, must still be whole.
    store->failNextRename();
    w.saveState("kalvorin");
    EXPECT_EQ(w.errors().size(), 1u);

    World fresh(definition(), 1);
    // A second store on the same folder reads what is really on disk, not something the first one
    // might remember.
    fresh.setSaveStore(std::make_shared<FolderSaveStore>(dir));
    fresh.start();
    fresh.loadState("kalvorin");
    fresh.step();
    EXPECT_EQ(fresh.state<TestState>().velocidad.real(), 1);

    // And a bad file on disk is kept beside the slot.
    std::ofstream(store->pathOf("kalvorin")) << "{ broken";
    // The stream above was a temporary, closed at the end of its statement, so the broken text is
    // on disk before this load reads it.
    fresh.loadState("kalvorin");
    fresh.step();
    EXPECT_TRUE(std::filesystem::exists(dir + "/kalvorin.bad-1"));
    EXPECT_FALSE(std::filesystem::exists(store->pathOf("kalvorin")));
}

namespace eng_disk {

namespace fs = std::filesystem;

// Empties and creates a folder for one test. Unlike the test above, its callers put files in it
// before the store's first save, so it has to exist already.
fs::path freshFolder(const std::string& name) {
    const fs::path dir = fs::path(KALVORIN_BIN_DIR) / "engine_test_disk_saves" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Lists the direct entries of a folder, not what lies deeper. The order of directory_iterator is
// unspecified, so the names are sorted to be comparable.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// A slot that exists but cannot be read is the player's progress: the load
// says so without blocking, and no save of the run writes over it.
TEST(SaveOnDisk, AnUnreadableSlotIsKeptAndNeverWrittenOver) {
    // Two things that can stand at a slot's path without being a readable file. Opening a fifo for
    // reading normally waits for a writer, so a careless load would hang the test. The folder has
    // something inside, so a rename cannot replace it.
    const struct {
        const char* what;
        void (*make)(const std::string& path);
    } cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"folder", [](const std::string& p) { fs::create_directories(fs::path(p) / "inside"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = freshFolder(std::string("unreadable-") + c.what);
        auto store = std::make_shared<FolderSaveStore>(dir.string());
        c.make(store->pathOf("kalvorin"));
        // Taken after make(), so the list includes the odd entry itself, and the last check
        // catches a rename as well as a new file.
        const auto before = namesIn(dir);
        auto loaded = afterLoad(store);
        World& w = *loaded;
        EXPECT_EQ(w.state<TestState>().velocidad.real(), 7);
        w.saveState("kalvorin");
        // The second save fails like the first but adds no message: two errors in all, the load's
        // and one for both saves.
        w.saveState("kalvorin");
        ASSERT_EQ(w.errors().size(), 2u) << "one for the load, one for the saves";
        EXPECT_NE(w.errors()[0].find(store->pathOf("kalvorin")), std::string::npos) << w.errors()[0];
        EXPECT_NE(w.errors()[0].find("kept"), std::string::npos) << w.errors()[0];
        EXPECT_NE(w.errors()[1].find("not written"), std::string::npos) << w.errors()[1];
        EXPECT_EQ(w.log().back().kind, RequestKind::Save);
        EXPECT_EQ(w.log().back().number, 0);
        EXPECT_EQ(namesIn(dir), before) << "nothing moved, nothing written";
    }
}

TEST(SaveOnDisk, AnUnwritableSaveSaysWhereAndWhyOnceAndLeavesNoTemporaryFile) {
    const fs::path dir = freshFolder("unwritable");
    // A plain file where a parent folder is needed: making "a-file/saves" fails.
    std::ofstream(dir / "a-file") << "not a folder";
    const struct {
        const char* what;
        std::string folder;
        const char* reason;
    } cases[] = {
        {"folder under a file", (dir / "a-file" / "saves").string(), "Not a directory"},
        {"slot is a folder", (dir / "slot-folder").string(), "Is a directory"},
    };
    // Here the slot's own path is a folder, so the data can be written next to it but cannot take
    // its place. This is the case that could leave a temporary file behind.
    fs::create_directories(dir / "slot-folder" / "kalvorin.sav");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = std::make_shared<FolderSaveStore>(c.folder);
        World w(definition(), 1);
        w.setSaveStore(store);
        w.start();
        for (int i = 0; i < 3; ++i) w.saveState("kalvorin");
        ASSERT_EQ(w.errors().size(), 1u);
        EXPECT_NE(w.errors()[0].find(store->pathOf("kalvorin")), std::string::npos) << w.errors()[0];
        EXPECT_NE(w.errors()[0].find(c.reason), std::string::npos) << w.errors()[0];
        // The error is told once for three saves, yet the last one is still logged as failed.
        EXPECT_EQ(w.log().back().number, 0);
    }
    EXPECT_EQ(namesIn(dir / "slot-folder"), std::vector<std::string>{"kalvorin.sav"});
}

// Another game writing the same folder has a temporary file of its own; a
// save here neither truncates it nor renames it away.
TEST(SaveOnDisk, EachWriteHasItsOwnTemporaryFile) {
    const fs::path dir = freshFolder("two-writers");
    auto store = std::make_shared<FolderSaveStore>(dir.string());
    // The most obvious temporary name for this slot. A store that used it would overwrite this
    // file and then rename it into place.
    const std::string theirs = store->pathOf("kalvorin") + ".tmp";
    std::ofstream(theirs) << "the other game's half-written slot";
    World w(definition(), 1);
    w.setSaveStore(store);
    w.start();
    w.state<TestState>().velocidad = 5;
    w.saveState("kalvorin");
    ASSERT_TRUE(w.errors().empty());
    EXPECT_EQ(w.log().back().number, 1);
    std::ifstream in(theirs);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the other game's half-written slot");
    // Just the slot and the other game's file remain; the store's own temporary has become the
    // slot.
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"kalvorin.sav", "kalvorin.sav.tmp"}));
}

// The window game hands the flush and rename to the store's thread: a load
// still reads the last save, and a failure there is told afterwards, with
// the old slot standing and no temporary file left.
TEST(SaveOnDisk, BackgroundFlushReadsTheLastSaveAndTellsALateFailure) {
    const fs::path dir = freshFolder("background");
    auto store = std::make_shared<FolderSaveStore>(dir.string(), FolderSaveStore::Flush::Background);
    World w(definition(), 1);
    w.setSaveStore(store);
    w.start();
    for (int v = 1; v <= 20; ++v) {
        w.state<TestState>().velocidad = v;
        w.saveState("kalvorin");
    }
    // Clears the state, so the 20 below can only come from the load. Nothing waits for the thread
    // here: the load itself must find the newest save, even if it is still on its way to disk.
    w.state<TestState>().velocidad = 0;
    w.loadState("kalvorin");
    w.step();
    EXPECT_EQ(w.state<TestState>().velocidad.real(), 20);

    store->failNextRename();
    w.state<TestState>().velocidad = 21;
    w.saveState("kalvorin");
    EXPECT_EQ(w.log().back().number, 1) << "handed over, not yet failed";
    // Waits for the thread; before that the failure might not have been noted yet, and the list
    // could come back empty.
    store->finishWrites();
    const std::vector<std::string> late = store->takeLateFailures();
    ASSERT_EQ(late.size(), 1u);
    EXPECT_NE(late[0].find(store->pathOf("kalvorin")), std::string::npos) << late[0];
    EXPECT_TRUE(store->takeLateFailures().empty()) << "told once";
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"kalvorin.sav"});
    // The state still holds 21 from the failed save, so reading 20 shows that the old slot was not
    // replaced.
    w.loadState("kalvorin");
    w.step();
    EXPECT_EQ(w.state<TestState>().velocidad.real(), 20);

    // A folder that cannot be made is told the same way, with the reason.
    std::ofstream(dir / "a-file") << "not a folder";
    FolderSaveStore under((dir / "a-file" / "saves").string(), FolderSaveStore::Flush::Background);
    std::string why;
    // True means the write was handed over, not that it reached the disk. The reason arrives later
    // through takeLateFailures, not through `why`.
    EXPECT_TRUE(under.write("kalvorin", "{}", why));
    under.finishWrites();
    const std::vector<std::string> refused = under.takeLateFailures();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].find("Not a directory"), std::string::npos) << refused[0];
}

}  // namespace eng_disk

}  // namespace
