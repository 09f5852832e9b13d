#include "platform/sprite_files.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The IHDR chunk's length and type, right after the signature.
constexpr std::array<unsigned char, 8> kHeaderStart{0, 0, 0, 13, 'I', 'H', 'D', 'R'};
// The IEND chunk that closes every whole PNG: length 0, type, CRC.
constexpr std::array<unsigned char, 12> kEnd{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// "" when the file is a whole PNG of w by h pixels, else what is wrong.
std::string checkPng(const fs::path& file, long w, long h) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return "missing or not a regular file";
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return "not a PNG picture";
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin()) ||
        !std::equal(kHeaderStart.begin(), kHeaderStart.end(), head.begin() + 8))
        return "not a PNG picture";
    const std::uint32_t fw = bigEndian(&head[16]), fh = bigEndian(&head[20]);
    std::array<unsigned char, 12> tail{};
    in.seekg(-static_cast<std::streamoff>(tail.size()), std::ios::end);
    if (!in.read(reinterpret_cast<char*>(tail.data()), tail.size()) || tail != kEnd)
        return "cut short (no end of picture)";
    if (fw != w || fh != h)
        return std::to_string(fw) + " by " + std::to_string(fh) + " pixels where " + std::to_string(w) + " by " +
               std::to_string(h) + " are expected";
    return {};
}

}  // namespace

std::vector<std::string> checkSpriteFiles(const eng::GameDefinition& def) {
    std::vector<std::string> faults;
    const fs::path folder = def.spriteFolder();
    for (const eng::SpriteInfo& s : def.sprites()) {
        if (s.file.empty()) continue;  // made in code (tests, tools), drawn from no file
        fs::path file(s.file);
        if (file.is_relative()) file = folder / file;
        // The strip holds the frames side by side.
        const long w = std::lround(s.width) * std::max(1, s.frames), h = std::lround(s.height);
        if (std::string why = checkPng(file, w, h); !why.empty())
            faults.push_back("sprite " + s.name + ": " + file.string() + ": " + why);
    }
    return faults;
}

}  // namespace platform
