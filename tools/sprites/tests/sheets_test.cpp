// The generated sheets, checked against what the game needs of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "decode.h"
#include "png.h"

namespace fs = std::filesystem;

namespace {

// Checks the generated sprite sheets and their manifest against the sizes, frame counts and
// colours the game relies on. Most tests look a sprite up with entry(), which searches a manifest
// kept for the whole run, and decode its picture with sheet() only when pixels matter. An unlisted
// name gives an entry with zero frames, so tests assert on frames or image width before they go
// on. The last test instead runs the generator in a temporary folder and reads the manifest
// written there.
struct Entry {
    std::string file;
    int frames, w, h, ox, oy;
    nlohmann::json mask;
};

std::map<std::string, Entry> readManifest(const fs::path& dir) {
    nlohmann::json j;
    std::ifstream(dir / "manifest.json") >> j;
    std::map<std::string, Entry> out;
    for (auto& s : j.at("sprites")) {
        std::string name = s.at("name");
        // This check does not stop the read: a repeated name is reported and the later entry
        // replaces the earlier one.
        EXPECT_EQ(out.count(name), 0u) << name << " is listed twice";
        out[name] = {s.at("file"),    s.at("frames"),  s.at("width"), s.at("height"),
                     s.at("xorigin"), s.at("yorigin"), s.at("mask")};
    }
    return out;
}

const std::map<std::string, Entry>& manifest() {
    // Parsed on the first call only, so a duplicate name is reported in whichever test happens to
    // call this first.
    static const auto m = readManifest(KALVORIN_SPRITE_DIR);
    return m;
}

const Entry& entry(const std::string& name) {
    // A static fallback lets the function return a reference that stays valid for unknown names
    // too.
    static const Entry none{"", 0, 0, 0, 0, 0, nullptr};
    auto it = manifest().find(name);
    return it == manifest().end() ? none : it->second;
}

Image sheet(const std::string& name) { return loadPng(std::string(KALVORIN_SPRITE_DIR) + "/" + entry(name).file); }

TEST(Sheets, EveryEntryMatchesItsFile) {
    // Without a lower bound, an empty manifest would pass the loop below unchecked.
    ASSERT_GT(manifest().size(), 100u);
    for (const auto& [name, e] : manifest()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(e.file, name + ".png");
        Image img = sheet(name);
        ASSERT_GT(img.w, 0) << "cannot load " << e.file;
        // Frames lie side by side in a single row, so only the width grows with the frame count.
        EXPECT_EQ(img.w, e.frames * e.w);
        EXPECT_EQ(img.h, e.h);
        EXPECT_TRUE(e.ox >= 0 && e.ox <= e.w && e.oy >= 0 && e.oy <= e.h);
        if (!e.mask.is_null()) {
            // The mask is left, top, right, bottom. Right and bottom may equal the frame size, so
            // {0, 0, 64, 64} fits a 64 px frame, but a mask without area fails.
            int l = e.mask[0], t = e.mask[1], r = e.mask[2], b = e.mask[3];
            EXPECT_TRUE(0 <= l && l < r && r <= e.w && 0 <= t && t < b && b <= e.h);
        }
    }
}

// Animations whose length is a timer of the game: frames over the speed the
// object plays them at, in steps of 1/60 s.
TEST(Sheets, AnimationsFitTheirTimers) {
    struct Case {
        std::string name;
        double framesPerStep;
        double minSteps, maxSteps;
        const char* why;
    };
    std::vector<Case> cases = {
        {"S_INICIO", 1, 1, 119, "the splash is seen at every start"},
        {"S_BARRA_LOADING", 0.9, 1, 119, "the loading is seen at every start"},
        {"S_OPEN", 2, 1, 30, "the opening transition blocks the menu while it plays"},
        {"S_OBJECT382", 2, 15.5, 30, "the closing transition must hold the lock past the room change at step 15"},
        {"S_RESPLANDOR_XD", 1, 1, 60, "a glow is a short flash"},
        {"S_RAYITO_XD", 1, 1, 60, "a spark is a short flash"},
        {"sprite515", 1, 59, 600, "the exit sign is shown at frame 58"},
    };
    // At 0.3 frames per step a death effect may have at most 17 frames: 17 last 56.7 steps, 18
    // would last 60.
    for (int i = 1; i <= 16; ++i) {
        char n[16];
        std::snprintf(n, sizeof n, "S_MUERTE_%02d", i);
        cases.push_back({n, 0.3, 1, 59, "a death effect ends before the restart 59 steps later"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entry& e = entry(c.name);
        ASSERT_GT(e.frames, 0) << "missing";
        // Frames over speed gives the playing time in steps. S_OBJECT382 at 2 frames per step
        // therefore needs 31 to 60 frames to stay within 15.5 to 30 steps.
        double steps = e.frames / c.framesPerStep;
        EXPECT_GE(steps, c.minSteps) << c.why;
        EXPECT_LE(steps, c.maxSteps) << c.why;
    }
}

// The game tints these by multiplying in a colour: any hue of their own
// would shift the player's chosen colour.
TEST(Sheets, TintedSheetsAreGrey) {
    for (const char* name : {"S_ICONOS_CUBO",
                             "S_ICONOS_CUBO_2",
                             "S_CUADRADO_BLANCO",
                             "S_RAYITO_XD",
                             "S_ONDA",
                             "S_PARTICULA_ACTS",
                             "S_PISO_MENU_XD",
                             "S_PISO",
                             "S_TILES_BLOQUES",
                             "S_TILES_DETALLE",
                             "S_TILES_COLOR_1",
                             "S_TILES_COLOR_2",
                             "S_TILES_FONDO",
                             "S_COLORKJEFIUHDSKFH",
                             "S_FLAMITA_XD",
                             "S_NAVE_NORMAL_02",
                             "S_NAVE_SECUNDARIA",
                             "S_BALL_NORMAL",
                             "S_BALL_SECUNDARIO",
                             "S_UFO_PRIMARIO",
                             "S_UFO_SECUNDARIO",
                             "S_WAVE_PRIMARIO",
                             "S_WAVE_SECUNDARIO",
                             "S_SWING_PRIMARIO_01",
                             "S_SWING_SECUNDARIO",
                             "S_SWING_FLAMITAS",
                             "S_ROBOT_PRIMO_01",
                             "S_ROBOT_SECU_26",
                             "S_ROBOT_SALTO_PRIMO",
                             "S_ROBOT_SALTO_SECU",
                             "S_ARANA_01",
                             "S_ARANA_17_new",
                             "S_VOIDER_PRIMARIO_01",
                             "S_VOIDER_SECUNDARIO_06",
                             "S_COLOR"}) {
        SCOPED_TRACE(name);
        Image img = sheet(name);
        ASSERT_GT(img.w, 0);
        int coloured = 0;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                const std::uint8_t* p = img.at(x, y);
                // Fully clear pixels are skipped because their colour never shows. Neighbouring
                // channels may differ by 1, which leaves room for rounding.
                if (p[3] > 0 && (std::abs(p[0] - p[1]) > 1 || std::abs(p[1] - p[2]) > 1)) ++coloured;
            }
        EXPECT_EQ(coloured, 0);
    }
}

// One frame per icon where a sheet holds a family, one sprite per icon where
// the icon picks the sprite; the grid sheets hold one page of slots each.
TEST(Sheets, EveryIconHasItsPicture) {
    struct Family {
        std::vector<std::string> names;
        int frames;  // 0: any, but the same for every name of the row
    };
    std::vector<Family> rows = {
        {{"S_NAVE_NORMAL_02", "S_NAVE_SECUNDARIA", "S_NAVE_TERCERA"}, 50},
        {{"S_BALL_NORMAL", "S_BALL_SECUNDARIO", "S_BALL_TERCERA"}, 44},
        {{"S_UFO_PRIMARIO", "S_UFO_SECUNDARIO", "S_UFO_TERCERO"}, 35},
        {{"S_WAVE_PRIMARIO", "S_WAVE_SECUNDARIO", "S_WAVE_TERCERO"}, 36},
        {{"S_SWING_PRIMARIO_01", "S_SWING_SECUNDARIO"}, 9},
        {{"S_SWING_FLAMITAS"}, 4},
        {{"S_ROBOT_SALTO_PRIMO", "S_ROBOT_SALTO_SECU"}, 26},
        {{"S_CUBOS_1", "S_CUBOS_2", "S_CUBOS_3", "S_NAVES_1", "S_BALL_1"}, 36},
        {{"S_CUBOS_4"}, 34},
        {{"S_NAVES_2"}, 14},
        {{"S_BALL_2"}, 7},
        {{"S_UFO_1", "S_WAVE_1"}, 35},
        {{"S_ROBOT"}, 26},
        {{"S_SPIDER"}, 17},
        {{"S_SWINGS"}, 9},
        {{"S_PARTICULAS"}, 6},
        {{"S_MUERTES"}, 16},
        {{"S_VACIO"}, 36},
    };
    // Builds names with a two-digit number: stem "S_ARANA_", 3 and "_new" give "S_ARANA_03_new".
    auto two = [](const char* stem, int n, const char* tail = "") {
        char b[48];
        std::snprintf(b, sizeof b, "%s%02d%s", stem, n, tail);
        return std::string(b);
    };
    for (int n = 1; n <= 26; ++n) rows.push_back({{two("S_ROBOT_PRIMO_", n), two("S_ROBOT_SECU_", n)}, 0});
    for (int n = 1; n <= 17; ++n) rows.push_back({{two("S_ARANA_", n), two("S_ARANA_", n, "_new")}, 0});
    for (int n = 1; n <= 6; ++n)
        rows.push_back(
            {{two("S_VOIDER_PRIMARIO_", n), two("S_VOIDER_SECUNDARIO_", n), two("S_VOIDER_TERCERO_", n)}, 0});
    for (const Family& f : rows) {
        // For a row with frames 0 the first name sets the count, so the test only asks that the
        // layers of one icon agree with each other.
        const int want = f.frames ? f.frames : entry(f.names[0]).frames;
        for (const std::string& name : f.names) {
            SCOPED_TRACE(name);
            // Needed before the comparison: in a row with frames 0, names that are all missing
            // would otherwise agree at zero.
            ASSERT_GT(entry(name).frames, 0) << "missing";
            EXPECT_EQ(entry(name).frames, want);
        }
    }
}

// Every icon must be told apart from every other at the size it is drawn
// in play: compare the stacked pattern and face layers at a quarter size.
TEST(Sheets, CubeIconsAreDistinct) {
    const char* sheets[] = {"S_ICONOS_CUBO", "S_ICONOS_CUBO_2", "S_ICONOS_CUBO_3"};
    for (const char* s : sheets) ASSERT_EQ(entry(s).frames, 143) << s;
    Image l2 = sheet("S_ICONOS_CUBO_2"), l3 = sheet("S_ICONOS_CUBO_3");
    // k is the side of one cell in sheet pixels: a 128 px frame cut into 32 cells gives k = 4. The
    // loops below use this width for the other two sheets and for the height as well, so the three
    // sheets must share one square frame size.
    const int fw = entry("S_ICONOS_CUBO").w, cells = 32, k = fw / cells;
    // Each icon gets 32 * 32 * 2 = 2048 values, a pair per cell: the mean alpha of the pattern
    // layer, then the mean darkness of the face layer.
    std::vector<std::vector<int>> sig(143, std::vector<int>(cells * cells * 2));
    for (int f = 0; f < 143; ++f)
        for (int cy = 0; cy < cells; ++cy)
            for (int cx = 0; cx < cells; ++cx) {
                int a2 = 0, dark3 = 0;
                for (int y = 0; y < k; ++y)
                    for (int x = 0; x < k; ++x) {
                        int px = f * fw + cx * k + x, py = cy * k + y;
                        a2 += l2.at(px, py)[3];
                        const std::uint8_t* p = l3.at(px, py);
                        // Darkness is weighted by alpha, so opaque black counts 255, black at
                        // alpha 128 counts 128, and white or clear pixels count 0. Red alone
                        // stands for the brightness.
                        dark3 += p[3] * (255 - p[0]) / 255;
                    }
                sig[f][(cy * cells + cx) * 2] = a2 / (k * k);
                sig[f][(cy * cells + cx) * 2 + 1] = dark3 / (k * k);
            }
    for (int i = 0; i < 143; ++i)
        for (int j = i + 1; j < 143; ++j) {
            int differ = 0;
            // A value counts as different only when it moves by more than 96 of 255, so slight
            // shading changes do not make two icons distinct.
            for (size_t n = 0; n < sig[i].size(); ++n) differ += std::abs(sig[i][n] - sig[j][n]) > 96;
            // 3 percent of 2048 rounds down to 61, so at least 62 values must differ.
            EXPECT_GT(differ, static_cast<int>(sig[i].size() * 3 / 100)) << "icons " << i << " and " << j;
        }
}

// The bar frame is drawn over the fill at (345, 30); the fill spans
// (347, 34)-(667, 45) and must show through the frame's middle.
TEST(Sheets, ProgressFrameLeavesTheFillVisible) {
    Image img = sheet("SB____S_BARRA_VACIA");
    ASSERT_GT(img.w, 0);
    // Subtracting the frame's position turns screen coordinates into sheet pixels: rows 6 to 13
    // and columns 5 to 319. The area starts 2 to 3 px inside the fill, which leaves the frame room
    // for its border, and alpha below 100 still permits a faint tint.
    for (int y = 36 - 30; y < 44 - 30; ++y)
        for (int x = 350 - 345; x < 665 - 345; ++x) EXPECT_LT(img.at(x, y)[3], 100) << x << "," << y;
    // Either of the first two columns will do, so the border may start one pixel in.
    EXPECT_EQ(img.at(0, 9)[3] > 200 || img.at(1, 9)[3] > 200, true) << "the frame has a left edge";
}

// The backdrops are pinned to the view's corner + 1 at scale 2.1 before the
// view moves on by up to 20 px (the fastest run speed) in the same step.
TEST(Sheets, BackdropsCoverTheViewAtTheFastestRun) {
    for (int n = 481; n <= 490; ++n) {
        const Entry& e = entry("S_FONDO_ANIMADO_" + std::to_string(n));
        ASSERT_GT(e.frames, 0) << n;
        // The sum is 1045, so a backdrop must be at least 498 px wide. The 20 px of travel count
        // for the width only.
        EXPECT_GE(2.1 * e.w, 1 + 1024 + 20) << n;
        // 576 over 2.1 asks for a height of at least 275 px.
        EXPECT_GE(2.1 * e.h, 1 + 575) << n;
    }
}

// A name the game asks for but the generator never paints draws nothing.
TEST(Sheets, EverySpriteTheGameNamesExists) {
    // Finds only calls with a literal name; names put together at run time are not seen here. The
    // raw string needs its "re" delimiter because the pattern itself contains a bracket followed
    // by a quote.
    const std::regex use(R"re(sprite\("([A-Za-z0-9_]+)"\))re");
    // A set, so a name used many times in one file is reported once.
    std::set<std::string> missing;
    for (const auto& f : fs::recursive_directory_iterator(fs::path(KALVORIN_SOURCE_ROOT) / "src")) {
        auto ext = f.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(f.path());
        // The matches below point into text, so it has to stay alive and unchanged while the
        // iterator runs.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it)
            if (!manifest().count((*it)[1])) missing.insert((*it)[1].str() + " (" + f.path().filename().string() + ")");
    }
    // room files name pictures by image file ("S_X.png") or a "sprite" property
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& file) {
        if (j.is_object()) {
            if (auto it = j.find("image"); it != j.end() && it->is_string()) {
                // Folder and extension are dropped, so "pics/S_X.png" is looked up as "S_X".
                std::string stem = fs::path(it->get<std::string>()).stem().string();
                if (!manifest().count(stem)) missing.insert(stem + " (" + file + ")");
            }
            // Matches an object with name "sprite" and a string value; an empty value is passed
            // over and not reported as missing.
            if (j.value("name", "") == "sprite" && j.contains("value") && j["value"].is_string() &&
                !j["value"].get<std::string>().empty() && !manifest().count(j["value"].get<std::string>()))
                missing.insert(j["value"].get<std::string>() + " (" + file + ")");
        }
        // Covers objects and arrays alike, so nested layers and property lists are reached at any
        // depth. walk is a std::function because the lambda has to call itself through its
        // captured reference.
        if (j.is_structured())
            for (const auto& v : j) walk(v, file);
    };
    fs::path rooms = fs::path(KALVORIN_SOURCE_ROOT) / "data";
    if (fs::exists(rooms))
        for (const auto& f : fs::recursive_directory_iterator(rooms)) {
            if (f.path().extension() != ".json") continue;
            std::ifstream in(f.path());
            // With exceptions off, a file that does not parse comes back as discarded and is
            // skipped instead of ending the test.
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (!j.is_discarded()) walk(j, f.path().filename().string());
        }
    // Failures are raised only now, so one run lists every missing name together with the file
    // that uses it.
    for (const auto& m : missing) ADD_FAILURE() << "no sprite " << m;
}

// A picture dropped into the override folder replaces the painted one; one
// of the wrong size is refused with a message instead of being loaded wrong.
TEST(Sheets, OverridesReplaceOrAreRefused) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    fs::path tmp = fs::temp_directory_path() / ("sprite_override_" + std::to_string(::getpid()));
    fs::create_directories(tmp / "over");
    // Writes an opaque white override of the given size, runs the generator for S_PAUSE alone and
    // returns the command's status. Each call overwrites the same picture and err.txt, so the
    // message read later belongs to the last run.
    auto run = [&](int w, int h) {
        std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
        art::writeFile((tmp / "over" / "S_PAUSE.png").string(), art::encodePng(w, h, px));
        std::string cmd = std::string(KALVORIN_SPRITE_GEN) + " --only S_PAUSE --out " + (tmp / "out").string() +
                          " --overrides " + (tmp / "over").string() + " 2>" + (tmp / "err.txt").string();
        return std::system(cmd.c_str());
    };
    const Entry& e = entry("S_PAUSE");
    ASSERT_GT(e.w, 0);
    // The frame count follows from the width: three times the frame width at the same height must
    // be accepted and listed as 3 frames.
    ASSERT_EQ(run(e.w * 3, e.h), 0);
    EXPECT_EQ(readManifest(tmp / "out").at("S_PAUSE").frames, 3);
    EXPECT_EQ(loadPng((tmp / "out" / "S_PAUSE.png").string()).w, e.w * 3);

    // One pixel more no longer divides into whole frames, so the command must fail.
    EXPECT_NE(run(e.w * 3 + 1, e.h), 0);
    std::ifstream err(tmp / "err.txt");
    std::string msg((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    // A command can fail for other reasons too, so the message has to name the refused picture.
    EXPECT_NE(msg.find("S_PAUSE.png"), std::string::npos) << msg;
    fs::remove_all(tmp);
}

}  // namespace
