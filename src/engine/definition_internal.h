// The game definition's insides, shared by the engine's own files.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "engine/name_map.h"

namespace eng {

struct GameDefinition::Impl {
    std::function<std::unique_ptr<StateBase>()> makeState;
    // A rebuildable room is built again while the game runs: kept and inUse
    // change under roomMutex in a definition that is otherwise fixed.
    struct RoomSlot {
        mutable std::shared_ptr<const RoomData> kept;  // nullptr: a rebuildable room given up
        mutable std::weak_ptr<const RoomData> inUse;   // a rebuilt one while worlds hold it
        RoomBuilder rebuild;                           // empty: kept for the whole run
    };
    std::vector<RoomSlot> rooms;
    std::map<std::string, std::size_t, std::less<>> roomIndex;
    mutable std::mutex roomMutex;
    // The slot's room, built again when no one holds it; keep: hold it from
    // here on. nullptr when it cannot be built.
    std::shared_ptr<const RoomData> use(const RoomSlot& slot, bool keep) const;
    const RoomSlot* slot(std::string_view name) const {
        auto it = roomIndex.find(name);
        return it == roomIndex.end() ? nullptr : &rooms[it->second];
    }
    std::map<std::string, CreationCode, std::less<>> creation;
    std::vector<std::string> order;  // the room order
    bool orderSet = false;
    std::vector<SpriteInfo> sprites;
    NameMap<SpriteId> spriteIndex;  // game code looks sprites up while drawing
    std::vector<SoundInfo> sounds;
    std::map<int, std::size_t> soundIndex;
    std::vector<FontInfo> fonts;
    std::vector<Path> paths;
    std::map<std::string, int, std::less<>> pathIndex;
    std::vector<std::string> errors, warnings;
    std::function<void(World&)> quitHook;
    std::function<void(World&)> directStartHook;
    std::function<void(World&)> loadHook;
    std::string spriteDir, soundDir;

    int orderIndex(std::string_view room) const {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] == room) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace eng
