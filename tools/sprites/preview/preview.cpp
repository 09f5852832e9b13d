// Contact sheet of generated sprites, for looking at the art:
//   sprite_preview MANIFEST OUT.png [NAME_PREFIX] [FRAMES_PER_SPRITE] [CELL] [COLUMNS]
// Evenly spaced frames of each sprite, in a grid over a dark checkerboard.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../canvas.h"
#include "../png.h"

// Reads a sprite manifest as JSON, draws the sheets it names onto one canvas and writes that as a
// PNG. The third argument picks the path: exactly @scene builds a mock level frame, another name
// starting with @ builds a grid of tinted three-layer icons, and the rest filter sprites by name
// prefix for the labelled contact sheet. The first two paths return early, so later arguments mean
// different things on each. All three read a sheet as one row of equally wide frames.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: sprite_preview MANIFEST OUT.png [PREFIX] [FRAMES]\n");
        return 2;
    }
    std::string manifest = argv[1], outPath = argv[2], prefix = argc > 3 ? argv[3] : "";
    int perRow = argc > 4 ? std::atoi(argv[4]) : 8;
    // Sheet files are named relative to the manifest, so "a/b/m.json" gives "a/b/". Without a
    // slash, npos + 1 wraps to 0 and the directory is empty.
    std::string dir = manifest.substr(0, manifest.find_last_of('/') + 1);
    nlohmann::json j;
    std::ifstream(manifest) >> j;
    // Must be tested before the general @ branch below, which would match this name too.
    if (prefix == "@scene") {
        // A mock level frame from the sheets, to judge them together.
        std::map<std::string, std::pair<nlohmann::json, SDL_Surface*>> cache;
        // Loads a sheet on first use. The returned reference stays good across later loads because
        // std::map never moves its elements.
        auto get = [&](const std::string& n) -> std::pair<nlohmann::json, SDL_Surface*>& {
            auto it = cache.find(n);
            if (it != cache.end()) return it->second;
            for (auto& s : j["sprites"])
                if (s["name"] == n) {
                    SDL_Surface* raw = IMG_Load((dir + s["file"].get<std::string>()).c_str());
                    // RGBA32 puts the bytes in R, G, B, A order on any machine, which the p[0] to
                    // p[3] reads rely on.
                    cache[n] = {s, SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0)};
                    SDL_FreeSurface(raw);
                    return cache[n];
                }
            // An unknown name is remembered with a null surface, so put skips it and the list is
            // not searched again.
            cache[n] = {nlohmann::json(), nullptr};
            return cache[n];
        };
        art::Canvas out(1024, 575);
        out.clear(art::hex(0x0A0B1E));
        // draws frame f of sprite n with its origin at (x, y), scaled and tinted
        auto put = [&](const std::string& n, int f, float x, float y, float sx = 1, float sy = 1,
                       std::uint32_t tint = 0xFFFFFF, float alpha = 1) {
            auto& [s, img] = get(n);
            if (!img) return;
            int fw = s["width"], fh = s["height"], ox = s["xorigin"], oy = s["yorigin"];
            art::Rgba t = art::hex(tint);
            // The origin scales with the sprite: an xorigin of 64 at scale 0.5 and x 352 starts at
            // 320. Floor keeps negative positions rounding the same way as positive ones.
            int x0 = static_cast<int>(std::floor(x - ox * sx)), y0 = static_cast<int>(std::floor(y - oy * sy));
            int w = static_cast<int>(std::ceil(fw * sx)), h = static_cast<int>(std::ceil(fh * sy));
            for (int yy = 0; yy < h; ++yy)
                for (int xx = 0; xx < w; ++xx) {
                    // Nearest sampling: at scale 2.1, column 20 reads source column 9. The clamp
                    // keeps float rounding from reaching into the next frame.
                    int u = std::min(fw - 1, static_cast<int>(xx / sx)),
                        v = std::min(fh - 1, static_cast<int>(yy / sy));
                    // Rows step by pitch, not by width * 4, since a surface may pad its rows.
                    auto* p = static_cast<std::uint8_t*>(img->pixels) + v * img->pitch + (f * fw + u) * 4;
                    out.blendPixel(x0 + xx, y0 + yy, {p[0] / 255.f * t.r, p[1] / 255.f * t.g, p[2] / 255.f * t.b, 1},
                                   p[3] / 255.f * alpha);
                }
        };
        const std::uint32_t level = 0x2040A0, c1 = 0x00FF80, c2 = 0xFF00FF;
        // The scene is painted back to front, so the order of the calls decides what covers what.
        put("S_FONDO_ANIMADO_481", 3, 1, 1, 2.1f, 2.1f);
        for (int i = 0; i < 9; ++i) {
            // Heights repeat 1, 4, 3, 2 across the nine towers, the same on each run.
            int tower = 1 + (i * 7 % 4);
            for (int r = 0; r < tower; ++r)
                put("S_TILES_FONDO", r + 1 == tower ? 2 : 1, i * 128.f, 447 - 128.f * (r + 1), 2, 2, level);
        }
        // Sixteen 64 px columns span the 1024 px width, and the lower row at 511 ends at the
        // canvas height, 575.
        for (int c = 0; c < 16; ++c) {
            put("S_TILES_BLOQUES", 1, c * 64.f, 447, 1, 1, level);
            put("S_TILES_BLOQUES", 0, c * 64.f, 511, 1, 1, level);
            if (c % 4 == 2) put("S_TILES_COLOR_1", 2, c * 64.f, 447, 1, 1, c1);
        }
        for (int c : {9, 13}) {
            put("S_TILES_BLOQUES", 1 | 2 | 8, c * 64.f, 383, 1, 1, level);
            put("S_TILES_DETALLE", 0, c * 64.f, 383, 1, 1, level);
        }
        put("S_PELIGRO_01", 0, 704, 383);
        put("S_PELIGRO_01", 0, 768, 383);
        put("S_PELIGRO_02", 0, 960, 383);
        put("S_PORTAL_GRAVEDAD_INVERSA", 0, 1000, 255);
        put("S_ORBE_AMARILLO", 0, 600, 300);
        // Each pass places one trail square, shrinking from 0.8 to 0.3 while x falls from 300 to
        // 170, and one larger faint square higher up.
        for (int k = 0; k < 6; ++k) {
            put("S_CUADRADO_BLANCO", 0, 300 - k * 26.f, 410 + (k % 3 - 1) * 10.f, 0.8f - k * 0.1f, 0.8f - k * 0.1f,
                k % 2 ? c1 : c2);
            put("S_CUADRADO_BLANCO", 0, 120 + k * 140.f, 120 + (k * 37 % 90), 1.1f, 1.1f, k % 2 ? c1 : c2, 0.6f);
        }
        int icon = argc > 4 ? std::atoi(argv[4]) : 1;
        put("S_ICONOS_CUBO", icon, 352, 415, 0.5f, 0.5f, c1);
        put("S_ICONOS_CUBO_2", icon, 352, 415, 0.5f, 0.5f, c2);
        put("S_ICONOS_CUBO_3", icon, 352, 415, 0.5f, 0.5f);
        // The fill spans 37% of 320 px, about 118, and goes down before the bar sprite so that the
        // sprite lies over it.
        out.fill(art::rect(347, 34, 347 + 320 * 0.37f, 45), art::hex(0x00FFFF));
        put("SB____S_BARRA_VACIA", 0, 345, 30);
        art::TextStyle st;
        st.size = 16;
        art::drawText(out, "37%", 705, 40, st);
        put("S_PAUSE", 0, 995, 29);
        if (argc > 5 && std::string(argv[5]) == "pause") {
            put("S_CAPA", 0, 0, 0);
            put("S_PLAY", 0, 400, 410);
            put("S_MENU_VUELVE", 0, 624, 410);
            put("S_RESET", 0, 868, 320);
            put("S_PRACTICE", 0, 156, 320);
        } else if (argc > 5) {
            // Any other fifth argument names a sprite to try out, drawn over the icon's position.
            put(argv[5], argc > 6 ? std::atoi(argv[6]) : 0, 352, 415);
        }
        art::writeFile(outPath, art::encodePng(1024, 575, out.toRgba8()));
        return 0;
    }
    if (prefix.rfind("@", 0) == 0) {
        // stacked three-layer icons: "@S_ICONOS_CUBO" tints _ and _2, then lays _3 on top
        std::string base = prefix.substr(1);
        const std::uint32_t tints[][2] = {{0x8000FF, 0x7D007D}, {0x00FF00, 0x00FFFF}, {0xFF8000, 0xFFFF00},
                                          {0xFF0000, 0xFFFFFF}, {0x00C8FF, 0xFF00FF}, {0xFFFFFF, 0x404040}};
        SDL_Surface* layers[3] = {};
        int fw = 0, fh = 0, frames = 0;
        for (int l = 0; l < 3; ++l) {
            std::string nm = base + (l == 0 ? "" : "_" + std::to_string(l + 1));
            for (auto& s : j["sprites"])
                if (s["name"] == nm) {
                    SDL_Surface* raw = IMG_Load((dir + s["file"].get<std::string>()).c_str());
                    layers[l] = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
                    // The size and frame count end up as those of the last layer read, so the
                    // three layers must agree on them.
                    fw = s["width"];
                    fh = s["height"];
                    frames = s["frames"];
                }
            if (!layers[l]) return 1;
        }
        // Half-size icons with a 4 px margin on each side. The same step serves the rows, so a
        // frame must not be taller than it is wide.
        const int cols = 16, cellW = fw / 2 + 8;
        int rowsN = (frames + cols - 1) / cols;
        art::Canvas out(cols * cellW, rowsN * cellW);
        out.clear(art::hex(0x0A0B1E));
        for (int f = 0; f < frames; ++f) {
            auto tint = tints[f % 6];
            for (int l = 0; l < 3; ++l) {
                // A tint entry holds just two colours; the third layer must take white instead of
                // indexing past them.
                art::Rgba t = l == 2 ? art::hex(0xFFFFFF) : art::hex(tint[l]);
                for (int y = 0; y < fh / 2; ++y)
                    for (int x = 0; x < fw / 2; ++x) {
                        float acc[4] = {0, 0, 0, 0};
                        // Averages a 2 by 2 block, weighting colour by alpha so that clear pixels
                        // do not darken the edges. One opaque red pixel and three clear ones give
                        // pure red at coverage 0.25.
                        for (int k = 0; k < 4; ++k) {
                            auto* p = static_cast<std::uint8_t*>(layers[l]->pixels) +
                                      (y * 2 + k / 2) * layers[l]->pitch + (f * fw + x * 2 + k % 2) * 4;
                            float a = p[3] / 255.f;
                            for (int ch = 0; ch < 3; ++ch) acc[ch] += p[ch] / 255.f * a;
                            acc[3] += a;
                        }
                        // A fully clear block would divide by zero below.
                        if (acc[3] <= 0) continue;
                        art::Rgba col{acc[0] / acc[3] * t.r, acc[1] / acc[3] * t.g, acc[2] / acc[3] * t.b, 1};
                        out.blendPixel((f % cols) * cellW + 4 + x, (f / cols) * cellW + 4 + y, col, acc[3] / 4);
                    }
            }
        }
        art::writeFile(outPath, art::encodePng(out.width(), out.height(), out.toRgba8()));
        return 0;
    }
    const int cell = argc > 5 ? std::atoi(argv[5]) : 136, label = 16, cols = argc > 6 ? std::atoi(argv[6]) : 8;
    struct Item {
        nlohmann::json s;
        int frame;
    };
    std::vector<Item> items;
    for (auto& s : j["sprites"]) {
        if (s["name"].get<std::string>().rfind(prefix, 0) != 0) continue;
        int frames = s["frames"], n = std::min(perRow, frames);
        // Spreads the picks from first frame to last: 8 of 60 gives 0, 8, 16, 25, 33, 42, 50, 59.
        // A single pick takes frame 0, as n - 1 would be a zero divisor.
        for (int i = 0; i < n; ++i) items.push_back({s, n == 1 ? 0 : i * (frames - 1) / (n - 1)});
    }
    int rowsN = (static_cast<int>(items.size()) + cols - 1) / cols;
    // With no matching sprite the canvas still gets a height of 1.
    int W = cell * cols, H = std::max(1, rowsN * (cell + label));
    art::Canvas out(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool dark = ((x / 8) + (y / 8)) % 2;
            out.blendPixel(x, y, art::grey(dark ? 0.16f : 0.22f), 1);
        }
    art::initText("/usr/share/fonts/truetype/dejavu");
    std::string lastFile;
    SDL_Surface* img = nullptr;
    for (size_t k = 0; k < items.size(); ++k) {
        auto& s = items[k].s;
        std::string file = dir + s["file"].get<std::string>();
        // A sprite's frames sit next to each other in items, so holding one sheet is enough. A
        // failed load is remembered too, and its cells keep the bare checkerboard.
        if (file != lastFile) {
            if (img) SDL_FreeSurface(img);
            SDL_Surface* raw = IMG_Load(file.c_str());
            img = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (raw) SDL_FreeSurface(raw);
            lastFile = file;
        }
        if (!img) continue;
        int fw = s["width"], fh = s["height"], f = items[k].frame;
        // Shrinks to fit but never enlarges: in a 136 px cell, a 1024 by 576 frame becomes 132 by
        // 74.
        float sc = std::min(1.f, std::min(static_cast<float>(cell - 4) / fw, static_cast<float>(cell - 4) / fh));
        int cx0 = static_cast<int>(k % cols) * cell, cy0 = static_cast<int>(k / cols) * (cell + label);
        art::TextStyle st;
        st.size = 10;
        st.font = "DejaVuSans.ttf";
        st.maxWidth = cell - 4;
        art::drawText(out, s["name"].get<std::string>() + " " + std::to_string(f), cx0 + cell / 2.f, cy0 + label / 2.f,
                      st);
        int ox = cx0 + (cell - static_cast<int>(fw * sc)) / 2,
            oy = cy0 + label + (cell - static_cast<int>(fh * sc)) / 2;
        SDL_LockSurface(img);
        for (int y = 0; y < static_cast<int>(fh * sc); ++y)
            for (int x = 0; x < static_cast<int>(fw * sc); ++x) {
                // The clamp applies within the frame, before the frame's offset is added, so a
                // neighbouring frame cannot bleed in.
                int sx = f * fw + std::min(fw - 1, static_cast<int>(x / sc));
                int sy = std::min(fh - 1, static_cast<int>(y / sc));
                auto* p = static_cast<std::uint8_t*>(img->pixels) + sy * img->pitch + sx * 4;
                out.blendPixel(ox + x, oy + y, {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1}, p[3] / 255.f);
            }
        SDL_UnlockSurface(img);
    }
    if (img) SDL_FreeSurface(img);
    art::writeFile(outPath, art::encodePng(W, H, out.toRgba8()));
    return 0;
}
