// PNG encoding: per-row adaptive filters (the usual "least sum of absolute
// differences" choice) keep the flat-coloured sprites small.
#include "png.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>

namespace art {

namespace {

// Turns a block of RGBA pixels into the bytes of a PNG file and writes bytes to disk. encodePng
// filters each row, compresses the rows as one stream, then wraps header, data and end marker in
// chunks. Numbers go out with the highest byte first, as PNG requires.
void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(static_cast<std::uint8_t>(x >> 24));
    v.push_back(static_cast<std::uint8_t>(x >> 16));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
    v.push_back(static_cast<std::uint8_t>(x));
}

// type must have four characters. The length counts the data alone, while the checksum covers type
// and data, which is why start is taken after the length.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

// Picks the neighbour closest to a + b - c. Ties must go to a, then b, then c, as decoders do.
// With a = 10, b = 20, c = 10 the estimate is 20, so b wins.
std::uint8_t paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

}  // namespace

// rgba must hold w * h * 4 bytes, row by row from the top.
std::vector<std::uint8_t> encodePng(int w, int h, const std::vector<std::uint8_t>& rgba) {
    const size_t stride = static_cast<size_t>(w) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * h);
    std::vector<std::uint8_t> best(stride), cand(stride);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = &rgba[y * stride];
        const std::uint8_t* up = y > 0 ? &rgba[(y - 1) * stride] : nullptr;
        long bestScore = -1;
        std::uint8_t bestType = 0;
        for (std::uint8_t type = 0; type < 5; ++type) {
            long score = 0;
            for (size_t i = 0; i < stride; ++i) {
                // Four bytes back is the same channel of the pixel to the left. Neighbours outside
                // the picture count as 0.
                int a = i >= 4 ? row[i - 4] : 0;
                int b = up ? up[i] : 0;
                int c = (up && i >= 4) ? up[i - 4] : 0;
                int pred = 0;
                switch (type) {
                    case 1:
                        pred = a;
                        break;
                    case 2:
                        pred = b;
                        break;
                    case 3:
                        pred = (a + b) / 2;
                        break;
                    case 4:
                        pred = paeth(a, b, c);
                        break;
                    default:
                        break;
                }
                // The difference wraps modulo 256, and a decoder undoes it by adding.
                cand[i] = static_cast<std::uint8_t>(row[i] - pred);
                // Scores the byte as a signed step: 250 counts as 6.
                score += cand[i] < 128 ? cand[i] : 256 - cand[i];
            }
            // The strict comparison keeps the lower filter number on a tie.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestType = type;
                best = cand;
            }
        }
        raw.push_back(bestType);
        raw.insert(raw.end(), best.begin(), best.end());
    }
    // zlen goes in as the buffer's capacity and comes back as the size used, hence the resize.
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> z(zlen);
    compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 9);
    z.resize(zlen);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(w));
    put32(ihdr, static_cast<std::uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no interlace
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

// Replaces an existing file. If it cannot be opened, the write does nothing and the result is
// false.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace art
