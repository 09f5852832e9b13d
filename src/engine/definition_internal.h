// The game definition's insides, shared by the engine's own files.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"

namespace eng {

struct GameDefinition::Impl {
    std::function<std::unique_ptr<StateBase>()> makeState;
    std::vector<std::unique_ptr<RoomData>> rooms;  // stable addresses
    std::map<std::string, std::size_t, std::less<>> roomIndex;
    std::map<std::string, CreationCode, std::less<>> creation;
    std::vector<std::string> order;  // the room order
    bool orderSet = false;
    std::vector<SpriteInfo> sprites;
    std::map<std::string, SpriteId, std::less<>> spriteIndex;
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
