// The mixer-backed sound player.
#include "platform/sound_player.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

namespace platform {

namespace {
// play() doubles the channel count when all are busy, so it goes 32, 64, 128 and then stops
// growing.
constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 128;
// 512 samples are 11.6 ms at 44.1 kHz, under one step: what the player hears
// keeps within a step of the beat the level counts.
constexpr int kBufferSamples = 512;
}  // namespace

SoundPlayer::SoundPlayer(std::shared_ptr<const eng::GameDefinition> def, bool mute) : def_(std::move(def)) {
    // open_ stays false on each early return, which turns the public calls and the destructor into
    // no-ops.
    if (mute) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "kalvorin: no sound: %s\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        std::fprintf(stderr, "kalvorin: no sound: %s\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Sized by the count the mixer reports, so that an index here is a mixer channel number; -1
    // marks a channel with no sound to stop.
    channelSound_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), -1);
    open_ = true;
}

SoundPlayer::~SoundPlayer() {
    if (!open_) return;
    // Playback halts before the chunks and music are freed, and those are freed while the device
    // is still open, as SDL_mixer requires.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [n, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [n, m] : musics_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SoundPlayer::fileOf(const eng::SoundInfo& e) const {
    std::filesystem::path p(e.file);
    // Relative names are looked up in the game's sound folder; absolute ones are used as they
    // stand.
    return p.is_relative() ? (std::filesystem::path(def_->soundFolder()) / p).string() : e.file;
}

Mix_Chunk* SoundPlayer::chunk(const eng::SoundInfo& e) {
    auto it = chunks_.find(e.number);
    // A stored nullptr counts as found, so a file that failed to load is reported once and not
    // read again on every play.
    if (it != chunks_.end()) return it->second;
    const std::string file = fileOf(e);
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) std::fprintf(stderr, "kalvorin: cannot load sound %s: %s\n", file.c_str(), Mix_GetError());
    chunks_[e.number] = c;
    return c;
}

Mix_Music* SoundPlayer::music(const eng::SoundInfo& e) {
    auto it = musics_.find(e.number);
    if (it != musics_.end()) return it->second;
    const std::string file = fileOf(e);
    Mix_Music* m = Mix_LoadMUS(file.c_str());
    if (!m) std::fprintf(stderr, "kalvorin: cannot load music %s: %s\n", file.c_str(), Mix_GetError());
    musics_[e.number] = m;
    return m;
}

void SoundPlayer::play(int number, bool loop) {
    if (!open_) return;
    const eng::SoundInfo* info = def_->sound(number);
    if (!info) return;
    const eng::SoundInfo& e = *info;
    if (e.music) {
        Mix_Music* m = music(e);
        // Mix_PlayMusic counts plays, so once is 1, while Mix_PlayChannel below counts repeats, so
        // once is 0; -1 loops forever in both. The number is recorded only if the track started,
        // so stop() can match it.
        if (m && Mix_PlayMusic(m, loop ? -1 : 1) == 0) musicNumber_ = number;
        return;
    }
    Mix_Chunk* c = chunk(e);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 && static_cast<int>(channelSound_.size()) < kMaxChannels) {
        // Every channel busy: widen the mixer rather than drop the sound.
        const int n = Mix_AllocateChannels(static_cast<int>(channelSound_.size()) * 2);
        // Must follow the mixer's new count, or sounds on the added channels could not be found by
        // stop().
        channelSound_.resize(static_cast<std::size_t>(n), -1);
        ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    // Overwrites the number of whatever played on this channel before, so stopping that older
    // sound cannot cut off the new one.
    if (ch >= 0 && ch < static_cast<int>(channelSound_.size())) channelSound_[static_cast<std::size_t>(ch)] = number;
}

void SoundPlayer::stop(int number) {
    if (!open_) return;
    // Entries are not cleared when a sound ends by itself, so this may halt a channel that is
    // already idle, which does nothing.
    for (std::size_t ch = 0; ch < channelSound_.size(); ++ch)
        if (channelSound_[ch] == number) {
            Mix_HaltChannel(static_cast<int>(ch));
            channelSound_[ch] = -1;
        }
    if (musicNumber_ == number) {
        Mix_HaltMusic();
        musicNumber_ = -1;
    }
}

void SoundPlayer::stopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Clears the numbers but keeps the length, which has to go on matching the mixer's channel
    // count.
    channelSound_.assign(channelSound_.size(), -1);
    musicNumber_ = -1;
}

void SoundPlayer::pauseAll() {
    if (!open_) return;
    // The channel numbers and the track number stay recorded, so a paused sound can still be
    // stopped.
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SoundPlayer::resumeAll() {
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace platform
