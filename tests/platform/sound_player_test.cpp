// The mixer-backed sound player, on SDL's dummy audio device: effects
// overlap, stopping a number stops every copy of it and nothing else, music
// streams beside the effects, and mute opens no device at all.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "fixture_game.h"
#include "platform/sound_player.h"

namespace {

// Two seconds of a quiet square wave, 16-bit mono PCM.
std::string writeWav(const std::string& name) {
    const std::string file = fixture::scratchDir() + "/" + name + ".wav";
    const std::uint32_t rate = 22050, samples = rate * 2, bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? 2000 : -2000));
    return file;
}

std::shared_ptr<const eng::GameDefinition> soundDefinition() {
    auto def = std::make_shared<eng::GameDefinition>();
    def->addSound(eng::SoundInfo{3, "blip", writeWav("blip"), 2, false});
    def->addSound(eng::SoundInfo{4, "zap", writeWav("zap"), 2, false});
    def->addSound(eng::SoundInfo{9, "tune", writeWav("tune"), 2, true});
    return def;
}

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SoundPlayerTest, StopByNumberStopsEveryCopyAndOnlyThem) {
    platform::SoundPlayer player(soundDefinition(), false);
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no dummy audio device";
    player.play(3, false);
    player.play(3, true);
    player.play(4, false);
    player.play(9, true);
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "music plays beside the effects";
    player.stop(3);
    EXPECT_EQ(Mix_Playing(-1), 1) << "both copies of 3 stop; 4 plays on";
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    player.pauseAll();
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    player.resumeAll();
    EXPECT_EQ(Mix_Paused(-1), 0);
    player.stop(9);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    player.play(12345, false);  // a number with no sound does nothing
    player.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundPlayerTest, ManyOverlappingEffectsAllPlay) {
    platform::SoundPlayer player(soundDefinition(), false);
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    for (int i = 0; i < 40; ++i) player.play(4, false);  // more than the first channel allocation
    EXPECT_EQ(Mix_Playing(-1), 40);
    player.stop(4);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundPlayerTest, MuteOpensNoDevice) {
    platform::SoundPlayer player(soundDefinition(), true);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    player.play(3, false);  // and calls are harmless
    player.stopAll();
}

}  // namespace
