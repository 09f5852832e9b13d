// Sprite generator: paints every sprite sheet of the game into PNG strips and
// writes the manifest the game loads them through.
//
//   sprite_gen --out DIR --fonts DIR [--overrides DIR] [--only PREFIX]
//
// --only paints just the sprites whose names start with PREFIX (for quick
// work on one group; the manifest then lists only those).
// A file DIR_OVERRIDES/<NAME>.png replaces the painted sheet of that name; its
// frame count is its width over the frame width, which it must divide.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "png.h"
#include "sheet.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

struct Result {
    int frames = 0;
    bool ok = false;
    std::string error;
};

std::vector<std::uint8_t> readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::uint32_t be32(const std::vector<std::uint8_t>& b, size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           b[at + 3];
}

// A dropped-in picture: copied as it is, its frames counted from its size.
Result useOverride(const SpriteDef& d, const fs::path& src, const fs::path& dst) {
    Result r;
    auto bytes = readFile(src);
    if (bytes.size() < 24 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') {
        r.error = src.string() + ": not a PNG file";
        return r;
    }
    std::uint32_t w = be32(bytes, 16), h = be32(bytes, 20);
    if (h != static_cast<std::uint32_t>(d.h) || w == 0 || w % static_cast<std::uint32_t>(d.w) != 0) {
        std::ostringstream m;
        m << src.string() << ": is " << w << "x" << h << ", needs a height of " << d.h
          << " and a width that is a multiple of " << d.w;
        r.error = m.str();
        return r;
    }
    r.frames = static_cast<int>(w / d.w);
    r.ok = writeFile(dst.string(), bytes);
    if (!r.ok) r.error = dst.string() + ": cannot write";
    return r;
}

Result paintSheet(const SpriteDef& d, const fs::path& dst) {
    Result r;
    const int stripW = d.w * d.frames;
    std::vector<std::uint8_t> strip(static_cast<size_t>(stripW) * d.h * 4, 0);
    for (int f = 0; f < d.frames; ++f) {
        Canvas c(d.w, d.h);
        d.paint(c, f);
        auto px = c.toRgba8();
        for (int y = 0; y < d.h; ++y)
            std::copy_n(&px[static_cast<size_t>(y) * d.w * 4], static_cast<size_t>(d.w) * 4,
                        &strip[(static_cast<size_t>(y) * stripW + static_cast<size_t>(f) * d.w) * 4]);
    }
    r.frames = d.frames;
    r.ok = writeFile(dst.string(), encodePng(stripW, d.h, strip));
    if (!r.ok) r.error = dst.string() + ": cannot write";
    return r;
}

std::string manifestEntry(const SpriteDef& d, int frames) {
    std::ostringstream o;
    o << "    {\"name\":\"" << d.name << "\",\"file\":\"" << d.name << ".png\",\"frames\":" << frames
      << ",\"width\":" << d.w << ",\"height\":" << d.h << ",\"xorigin\":" << d.xorigin << ",\"yorigin\":" << d.yorigin
      << ",\"mask\":";
    if (d.mask)
        o << "[" << d.mask->l << "," << d.mask->t << "," << d.mask->r << "," << d.mask->b << "]";
    else
        o << "null";
    o << "}";
    return o.str();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, fonts = "/usr/share/fonts/truetype/dejavu", overrides;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--out")
            out = argv[i + 1];
        else if (a == "--fonts")
            fonts = argv[i + 1];
        else if (a == "--overrides")
            overrides = argv[i + 1];
        else if (a == "--only")
            only = argv[i + 1];
        else {
            std::fprintf(stderr, "sprite_gen: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: sprite_gen --out DIR [--fonts DIR] [--overrides DIR] [--only PREFIX]\n");
        return 2;
    }
    if (!fs::exists(fonts / "DejaVuSans-Bold.ttf")) {
        // the button labels would silently come out blank
        std::fprintf(stderr, "sprite_gen: no DejaVuSans-Bold.ttf in %s\n", fonts.string().c_str());
        return 1;
    }
    if (!initText(fonts.string())) {
        std::fprintf(stderr, "sprite_gen: cannot start the font renderer: %s\n", SDL_GetError());
        return 1;
    }
    fs::create_directories(out);

    Registry reg;
    addStartup(reg);
    addMenus(reg);
    addBrowsers(reg);
    addLevel(reg);
    addIcons(reg);
    addVehicles(reg);
    addSelfDrawn(reg);
    addDeaths(reg);
    addPause(reg);
    addEffects(reg);
    addBackdrops(reg);
    addTiles(reg);
    addPieces(reg);
    addGarage(reg);
    addDecor(reg);
    std::vector<SpriteDef> defs;
    std::set<std::string> names;
    for (const SpriteDef& d : reg.all()) {
        if (!names.insert(d.name).second) {
            std::fprintf(stderr, "sprite_gen: %s is defined twice\n", d.name.c_str());
            return 1;
        }
        if (d.name.rfind(only, 0) == 0) defs.push_back(d);
    }

    // The biggest sheets first, so the threads finish together.
    std::vector<size_t> order(defs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        auto cost = [&](size_t i) { return static_cast<long>(defs[i].frames) * defs[i].w * defs[i].h; };
        return cost(a) > cost(b);
    });
    std::vector<Result> results(defs.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t k; (k = next.fetch_add(1)) < order.size();) {
            const SpriteDef& d = defs[order[k]];
            fs::path dst = out / (d.name + ".png");
            fs::path over = overrides.empty() ? fs::path() : overrides / (d.name + ".png");
            results[order[k]] = (!over.empty() && fs::exists(over)) ? useOverride(d, over, dst) : paintSheet(d, dst);
        }
    };
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; ++i) pool.emplace_back(worker);
    for (auto& t : pool) t.join();

    bool ok = true;
    std::ostringstream m;
    m << "{\"version\":1,\"sprites\":[\n";
    for (size_t i = 0; i < defs.size(); ++i) {
        if (!results[i].ok) {
            std::fprintf(stderr, "sprite_gen: %s: %s\n", defs[i].name.c_str(), results[i].error.c_str());
            ok = false;
            continue;
        }
        m << manifestEntry(defs[i], results[i].frames) << (i + 1 < defs.size() ? ",\n" : "\n");
    }
    m << "]}\n";
    if (!ok) return 1;
    std::ofstream(out / "manifest.json") << m.str();
    std::printf("sprite_gen: %zu sprites written to %s\n", defs.size(), out.string().c_str());
    return 0;
}
