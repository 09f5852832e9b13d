// Sprite strips decoded once and kept packed in memory, cut into parts of
// whole frames. Decoding a large PNG takes a tenth of a second or more, and
// a room entry that did it would drop steps; unpacking a part takes well under
// a millisecond. The renderer makes a texture of a part only while it draws it.
//
// With preloading, a thread of the store's own decodes every strip at start-up,
// those the rooms name first; a strip asked for before the thread reached it
// is decoded at once by the caller.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/game.h"

namespace platform {

class PictureStore {
public:
    struct Source {
        std::string file;  // the PNG strip, frames side by side
        int frames = 1;
        int frameWidth = 1;
    };
    // Frames [first, first + frames) of a strip: w by h pixels of ARGB8888,
    // packed.
    struct Part {
        int first = 0, frames = 1, w = 0, h = 0;
        std::vector<unsigned char> packed;
    };
    struct Picture {
        int framesPerPart = 1;
        std::vector<Part> parts;  // none: the strip could not be loaded
    };

    // maxPartWidth: widest texture the renderer can make. preloadFirst: the
    // strips the preloading thread decodes before the others; with preload
    // false nothing is decoded before it is asked for.
    PictureStore(std::map<eng::SpriteId, Source> sources, int maxPartWidth, bool preload,
                 const std::vector<eng::SpriteId>& preloadFirst = {});
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // The strip's parts; nullptr for an id with no picture file.
    const Picture* get(eng::SpriteId id);
    // A part's pixels, w * 4 bytes a row; false when they cannot be unpacked.
    static bool unpack(const Part& part, std::vector<unsigned char>& pixels);
    // Bytes held packed, for the memory figures.
    std::size_t packedBytes();
    // True once every strip is decoded (or failed).
    bool allDecoded();

private:
    enum class State { Waiting, Decoding, Ready };
    struct Entry {
        Source source;
        State state = State::Waiting;
        Picture picture;
    };

    // Decodes and packs one strip; needs no lock.
    Picture decode(const Source& s) const;
    // Decodes e if no one else is at it; lock is held on entry and exit.
    void claimAndDecode(Entry& e, std::unique_lock<std::mutex>& lock);
    void preloadLoop(std::vector<eng::SpriteId> order);

    int maxPartWidth_;
    std::map<eng::SpriteId, Entry> entries_;  // nodes never move: a Ready picture is read unlocked
    std::mutex mutex_;
    std::condition_variable ready_;
    bool stopping_ = false;
    std::thread preloader_;
};

// The sprites rooms show as they stand in their files (placed objects' own
// sprites, tiles, backgrounds), room by room: given the room order, what a
// player meets first comes first.
std::vector<eng::SpriteId> spritesOfRooms(const eng::GameDefinition& def, const std::vector<std::string>& rooms);
// Every object type's own sprite, in the order the types were made known.
std::vector<eng::SpriteId> spritesOfTypes(const eng::GameDefinition& def);

}  // namespace platform
