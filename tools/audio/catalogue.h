// The game's sounds by number, as the manifest lists them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "buffer.h"

namespace audio {

inline constexpr double kSampleRate = 32000.0;
inline constexpr float kQuality = 0.0f;

struct SoundEntry {
    int number;        // the game's sound number
    std::string name;  // the game's sound name
    std::string file;  // file name in the sounds folder
    bool music;        // a tune rather than an effect
    bool loops;        // made to repeat seamlessly
    double bpm;        // tempo; 0 for the effect
    std::function<StereoBuffer(double fs)> render;
};

// In number order.
const std::vector<SoundEntry>& catalogue();

struct Rendered {
    const SoundEntry* entry;
    double seconds;
};

// The manifest the game reads: {"version":1,"sounds":[...]}.
nlohmann::json manifest(const std::vector<Rendered>& sounds);

}  // namespace audio
