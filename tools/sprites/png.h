// A minimal PNG encoder (8-bit RGBA, zlib from the system).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Encodes straight RGBA rows (w * h * 4 bytes) as a PNG file's bytes.
std::vector<std::uint8_t> encodePng(int w, int h, const std::vector<std::uint8_t>& rgba);
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace art
