// Sounds by the game's sound number through SDL2_mixer. Effects are decoded
// chunks on mixer channels, so any number overlap; music tracks stream, one at
// a time, alongside the effects.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"

namespace platform {

class SoundPlayer {
public:
    // Opens the audio device; with mute, or when no device opens, every call
    // does nothing.
    SoundPlayer(std::shared_ptr<const eng::GameDefinition> def, bool mute);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(int number, bool loop);
    void stop(int number);  // every playing copy
    void stopAll();
    void pauseAll();
    void resumeAll();

private:
    std::string fileOf(const eng::SoundInfo& e) const;
    Mix_Chunk* chunk(const eng::SoundInfo& e);
    Mix_Music* music(const eng::SoundInfo& e);

    bool open_ = false;
    std::shared_ptr<const eng::GameDefinition> def_;
    std::map<int, Mix_Chunk*> chunks_;  // nullptr: failed, not retried
    std::map<int, Mix_Music*> musics_;
    std::vector<int> channelSound_;  // sound number last started on each channel
    int musicNumber_ = -1;           // the streaming track, -1 none
};

}  // namespace platform
