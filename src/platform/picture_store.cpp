// The packed picture store.
#include "platform/picture_store.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zstd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "engine/instance.h"

namespace platform {

namespace {

// Parts stay near this size, so a texture made for one frame holds few others.
constexpr std::size_t kPartBytes = 512u << 10;
// Fast packing: all the game's strips pack in about half a second.
constexpr int kPackLevel = 3;
// Rows are converted and packed this many bytes at a time.
constexpr std::size_t kRowBytes = 64u << 10;

}  // namespace

PictureStore::PictureStore(std::map<eng::SpriteId, Source> sources, int maxPartWidth, bool preload,
                           const std::vector<eng::SpriteId>& preloadFirst)
    : maxPartWidth_(std::max(1, maxPartWidth)) {
    for (auto& [id, s] : sources) entries_[id].source = std::move(s);
    if (!preload) return;
    IMG_Init(IMG_INIT_PNG);  // once, here, before two threads could both start it
    std::vector<eng::SpriteId> order;
    std::set<eng::SpriteId> queued;
    for (eng::SpriteId id : preloadFirst)
        if (entries_.count(id) && queued.insert(id).second) order.push_back(id);
    for (const auto& [id, e] : entries_)
        if (queued.insert(id).second) order.push_back(id);
    preloader_ = std::thread([this, order = std::move(order)]() mutable { preloadLoop(std::move(order)); });
}

PictureStore::~PictureStore() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (preloader_.joinable()) preloader_.join();
}

PictureStore::Picture PictureStore::decode(const Source& s) const {
    Picture pic;
    SDL_Surface* loaded = IMG_Load(s.file.c_str());
    if (!loaded) {
        std::fprintf(stderr, "kalvorin: cannot load %s: %s\n", s.file.c_str(), IMG_GetError());
        return pic;
    }
    // Parts are converted one at a time from the decoded sheet; only a sheet
    // of palette colours or with a colour key is converted whole first (the
    // key becomes clear pixels).
    SDL_Surface* sheet = loaded;
    if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) || SDL_HasColorKey(loaded)) {
        sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!sheet) {
            std::fprintf(stderr, "kalvorin: cannot convert %s: %s\n", s.file.c_str(), SDL_GetError());
            return pic;
        }
    }
    const int frameW = std::max(1, s.frameWidth), h = sheet->h;
    const std::size_t frameBytes = static_cast<std::size_t>(frameW) * h * 4;
    pic.framesPerPart =
        static_cast<int>(std::clamp<std::size_t>(kPartBytes / std::max<std::size_t>(frameBytes, 1), 1,
                                                 static_cast<std::size_t>(std::max(1, maxPartWidth_ / frameW))));
    const int bpp = sheet->format->BytesPerPixel;
    // Each part is converted a few rows at a time straight into its packer:
    // a whole part and its packing room (twice a large backdrop's frame, some
    // 16 MB) never stand in memory at once.
    const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!packer || ZSTD_isError(ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, kPackLevel))) {
        std::fprintf(stderr, "kalvorin: cannot pack %s\n", s.file.c_str());
        SDL_FreeSurface(sheet);
        return pic;
    }
    std::vector<unsigned char> rows, out(ZSTD_CStreamOutSize()), packed;
    // Feeds `in` to the part's packing, the end of it with `end`; false on a fault.
    const auto pack = [&](const unsigned char* data, std::size_t size, bool end) {
        ZSTD_inBuffer in{data, size, 0};
        for (;;) {
            ZSTD_outBuffer o{out.data(), out.size(), 0};
            const std::size_t left = ZSTD_compressStream2(packer.get(), &o, &in, end ? ZSTD_e_end : ZSTD_e_continue);
            if (ZSTD_isError(left)) {
                std::fprintf(stderr, "kalvorin: cannot pack %s: %s\n", s.file.c_str(), ZSTD_getErrorName(left));
                return false;
            }
            packed.insert(packed.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(o.pos));
            if (end ? left == 0 : in.pos == in.size) return true;
        }
    };
    for (int first = 0; first < s.frames; first += pic.framesPerPart) {
        Part part;
        part.first = first;
        part.frames = std::min(pic.framesPerPart, s.frames - first);
        part.w = part.frames * frameW;
        part.h = h;
        const std::size_t rowBytes = static_cast<std::size_t>(part.w) * 4;
        const int rowsAtOnce = static_cast<int>(std::max<std::size_t>(1, kRowBytes / rowBytes));
        // Columns past the sheet's edge (a strip shorter than its frames say) stay clear.
        const int x0 = std::min(first * frameW, sheet->w), x1 = std::min(x0 + part.w, sheet->w);
        packed.clear();
        ZSTD_CCtx_reset(packer.get(), ZSTD_reset_session_only);
        ZSTD_CCtx_setPledgedSrcSize(packer.get(), rowBytes * h);
        bool ok = true;
        for (int y = 0; ok && y < h; y += rowsAtOnce) {
            const int n = std::min(rowsAtOnce, h - y);
            rows.assign(rowBytes * n, 0);
            const auto* from = static_cast<const unsigned char*>(sheet->pixels) +
                               static_cast<std::size_t>(y) * sheet->pitch + static_cast<std::size_t>(x0) * bpp;
            if (x1 > x0 && SDL_ConvertPixels(x1 - x0, n, sheet->format->format, from, sheet->pitch,
                                             SDL_PIXELFORMAT_ARGB8888, rows.data(), part.w * 4) != 0) {
                std::fprintf(stderr, "kalvorin: cannot convert %s: %s\n", s.file.c_str(), SDL_GetError());
                ok = false;
                break;
            }
            ok = pack(rows.data(), rows.size(), false);
        }
        if (!ok || !pack(nullptr, 0, true)) {
            pic.parts.clear();
            break;
        }
        // Copied out at its size, so the heap keeps no half-empty blocks.
        part.packed.assign(packed.begin(), packed.end());
        pic.parts.push_back(std::move(part));
    }
    SDL_FreeSurface(sheet);
    return pic;
}

bool PictureStore::unpack(const Part& part, std::vector<unsigned char>& pixels) {
    pixels.resize(static_cast<std::size_t>(part.w) * part.h * 4);
    const std::size_t n = ZSTD_decompress(pixels.data(), pixels.size(), part.packed.data(), part.packed.size());
    return !ZSTD_isError(n) && n == pixels.size();
}

void PictureStore::claimAndDecode(Entry& e, std::unique_lock<std::mutex>& lock) {
    if (e.state == State::Waiting) {
        e.state = State::Decoding;
        lock.unlock();
        Picture pic = decode(e.source);
        lock.lock();
        e.picture = std::move(pic);
        e.state = State::Ready;
        ready_.notify_all();
    }
    ready_.wait(lock, [&] { return e.state == State::Ready; });
}

const PictureStore::Picture* PictureStore::get(eng::SpriteId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    std::unique_lock lock(mutex_);
    claimAndDecode(e, lock);
    return &e.picture;
}

void PictureStore::preloadLoop(std::vector<eng::SpriteId> order) {
    std::unique_lock lock(mutex_);
    for (eng::SpriteId id : order) {
        if (stopping_) return;
        claimAndDecode(entries_.at(id), lock);
    }
#if defined(__GLIBC__)
    // The decoding buffers are gone; give their pages back to the system.
    lock.unlock();
    malloc_trim(0);
#endif
}

std::size_t PictureStore::packedBytes() {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& [id, e] : entries_)
        if (e.state == State::Ready)
            for (const Part& p : e.picture.parts) n += p.packed.size();
    return n;
}

bool PictureStore::allDecoded() {
    std::lock_guard lock(mutex_);
    return std::all_of(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.state == State::Ready; });
}

namespace {

// Adds the named sprite once.
struct SpriteList {
    const eng::GameDefinition& def;
    std::vector<eng::SpriteId> out;
    std::set<eng::SpriteId> seen;
    void add(std::string_view name) {
        const eng::SpriteId id = def.spriteId(name);
        if (id != eng::kNoSprite && seen.insert(id).second) out.push_back(id);
    }
};

}  // namespace

std::vector<eng::SpriteId> spritesOfTypes(const eng::GameDefinition& def) {
    SpriteList list{def, {}, {}};
    const eng::TypeRegistry& types = eng::TypeRegistry::global();
    for (std::size_t t = 0; t < types.size(); ++t) list.add(types.info(static_cast<eng::TypeId>(t)).sprite);
    return std::move(list.out);
}

std::vector<eng::SpriteId> spritesOfRooms(const eng::GameDefinition& def, const std::vector<std::string>& rooms) {
    SpriteList list{def, {}, {}};
    const auto add = [&](std::string_view name) { list.add(name); };
    const eng::TypeRegistry& types = eng::TypeRegistry::global();
    for (const std::string& name : rooms) {
        const std::shared_ptr<const eng::RoomData> room = def.useRoom(name);
        if (!room) continue;
        for (const eng::PlacedInstance& p : room->instances)
            if (const eng::TypeId t = types.byName(p.type); t != eng::kNoType) add(types.info(t).sprite);
        for (const eng::TileLayer& l : room->tileLayers)
            for (const eng::Tile& tile : l.tiles) add(tile.sprite);
        for (const eng::Background& b : room->backgrounds) add(b.sprite);
    }
    return std::move(list.out);
}

}  // namespace platform
