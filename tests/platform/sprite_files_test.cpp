// The sprite pictures checked before a run: a bad or wrongly sized PNG is
// named, a sound one passes.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/registration.h"
#include "fixture_game.h"
#include "platform/sprite_files.h"

namespace {

// A w by h PNG at path.
void writePng(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed ASSERT returns from this helper only, so the calling test runs on.
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Reads in binary so the PNG's bytes arrive unchanged; a file that can't be opened gives an empty
// string.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(SpriteFiles, ABadOrWronglySizedPictureIsNamed) {
    const std::string dir = fixture::scratchDir() + "/sprite-files";
    std::filesystem::create_directories(dir);
    // Three frames of 4 by 3 side by side: 12 by 3.
    writePng(dir + "/good.png", 12, 3);
    writePng(dir + "/one_frame.png", 4, 3);
    // The width is right here and only the height is off, so the height must be checked too.
    writePng(dir + "/too_tall.png", 12, 6);
    const std::string good = bytesOf(dir + "/good.png");
    // The first half still begins with the PNG signature, so the file is recognised as a PNG but
    // ends early. The temporary stream closes at the end of the statement, before the check reads
    // the file.
    std::ofstream(dir + "/cut.png", std::ios::binary) << good.substr(0, good.size() / 2);
    std::ofstream(dir + "/text.png") << "not a picture at all\n";
    // A folder exists under its name yet is no regular file, so it shares the missing file's
    // message.
    std::filesystem::create_directories(dir + "/folder.png");
    const struct {
        const char* file;
        const char* says;  // nullptr: sound
    } cases[] = {
        {"good.png", nullptr},
        {"one_frame.png", "4 by 3 pixels where 12 by 3 are expected"},
        {"too_tall.png", "12 by 6 pixels where 12 by 3 are expected"},
        {"cut.png", "cut short"},
        {"text.png", "not a PNG picture"},
        {"missing.png", "missing or not a regular file"},
        {"folder.png", "missing or not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh definition for each case keeps one picture's faults out of the next.
        eng::GameDefinition def;
        eng::SpriteInfo s;
        s.name = "S_TEST";
        s.file = dir + "/" + c.file;
        // 3 frames of width 4 make the 12 by 3 in the expected messages.
        s.frames = 3;
        s.width = 4;
        s.height = 3;
        def.addSprite(s);
        const std::vector<std::string> faults = platform::checkSpriteFiles(def);
        if (!c.says) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        // Must hold before faults[0] is read.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(s.file), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find(c.says), std::string::npos) << faults[0];
    }
}

TEST(SpriteFiles, TheGamesOwnPicturesAreSound) {
    const auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    // With no sprites the check below would pass without looking at a picture.
    ASSERT_FALSE(def->sprites().empty());
    EXPECT_EQ(platform::checkSpriteFiles(*def), std::vector<std::string>{});
}

}  // namespace
