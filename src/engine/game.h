// The game definition: everything a World is built from that does not change
// while the game runs: object types in use, rooms (data files plus their
// creation code), the room order, the sprite, sound and font libraries, and
// the factory of the game state. Loading collects every error (with its file
// and place) instead of stopping at the first; the game refuses to start
// while errors() is not empty.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/state.h"

namespace eng {

class World;

class GameDefinition {
public:
    using CreationCode = std::function<void(World&)>;

    GameDefinition();
    ~GameDefinition();

    // Makes T known by name to room files (and registers its parents).
    template <class T> void addType() { typeOf<T>(); }

    // The factory of the game state every World starts with.
    void setState(std::function<std::unique_ptr<StateBase>()> make);

    // Loads every room file (*.json, Tiled map format) of a folder.
    void loadRooms(const std::string& folder);
    // Runs after the room's placed instances are created (and game start).
    void setCreationCode(const std::string& room, CreationCode code);
    void setRoomOrder(std::vector<std::string> rooms);

    // Asset manifests written by the asset tools (see tools/).
    void loadSprites(const std::string& manifestPath);
    void loadSounds(const std::string& manifestPath);
    void addFont(const std::string& ttfPath, int pointSize);  // FontId in order added

    // Checks every name used against what is defined; appends to errors().
    void validate();
    const std::vector<std::string>& errors() const;

    struct Impl;
    const Impl& impl() const { return *impl_; }
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
