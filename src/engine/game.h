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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/instance.h"
#include "engine/path.h"
#include "engine/room.h"
#include "engine/state.h"

namespace eng {

class World;

class GameDefinition {
public:
    using CreationCode = std::function<void(World&)>;

    GameDefinition();
    ~GameDefinition();

    // Makes T known by name to room files (and registers its parents).
    template <class T>
    void addType() {
        typeOf<T>();
    }

    // The factory of the game state every World starts with.
    void setState(std::function<std::unique_ptr<StateBase>()> make);

    // Loads every room file (*.json, Tiled map format, see docs/rooms.md) of
    // a folder, in name order.
    void loadRooms(const std::string& folder);
    // Loads one room file; false (and an error) when it is bad.
    bool loadRoomFile(const std::string& path);
    // The same for a room file's text; `path` names it in errors and gives
    // the room's default name.
    bool loadRoomText(std::string_view text, const std::string& path);
    // A room built in code or by a level loader; replaces one of the same name.
    void addRoom(RoomData room);
    // A room its loader can build again from its source: once
    // releaseRebuildableRooms() has run, it is held only while a world is in
    // it, so the levels not being played cost only their text. `rebuild` must
    // give the same room every time (nothing when it cannot).
    using RoomBuilder = std::function<std::optional<RoomData>()>;
    void addRoom(RoomData room, RoomBuilder rebuild);
    // Gives up the data of the rebuildable rooms; call after validate().
    void releaseRebuildableRooms();
    // Runs after the room's placed instances are created (and game start).
    void setCreationCode(const std::string& room, CreationCode code);
    // Without an explicit order, rooms run in the order they were added.
    void setRoomOrder(std::vector<std::string> rooms);

    // Asset manifests written by the asset tools (see tools/).
    void loadSprites(const std::string& manifestPath);
    void loadSounds(const std::string& manifestPath);
    void addFont(const std::string& ttfPath, int pointSize);  // FontId in order added
    void loadFonts(const std::string& manifestPath);
    // Paths (engine/path.h): every *.json of a folder, in name order; one
    // added in code replaces one of the same name.
    void loadPaths(const std::string& folder);
    bool loadPathFile(const std::string& path);
    void addPath(Path p);
    const Path* path(std::string_view name) const;  // nullptr when unknown
    const Path* path(int id) const;
    int pathId(std::string_view name) const;  // -1 when unknown

    // For tests and tools: a sprite without a manifest.
    SpriteId addSprite(SpriteInfo s);
    void addSound(SoundInfo s);

    // ---- what is defined ----
    bool hasRoom(std::string_view name) const;
    // The room a world enters, shared by every world in it; a rebuildable
    // room no one holds is built again. nullptr when unknown.
    std::shared_ptr<const RoomData> useRoom(std::string_view name) const;
    // For tests and tools: the room, kept from here on. nullptr when unknown.
    const RoomData* room(std::string_view name) const;
    const std::vector<std::string>& roomOrder() const;
    SpriteId spriteId(std::string_view name) const;   // kNoSprite when unknown
    const SpriteInfo* spriteInfo(SpriteId id) const;  // nullptr when unknown
    const std::vector<SpriteInfo>& sprites() const;
    const SoundInfo* sound(int number) const;  // nullptr when unknown
    const std::vector<FontInfo>& fonts() const;
    std::string spriteFolder() const;  // where the manifest's PNGs are
    std::string soundFolder() const;

    // Checks every name used against what is defined; appends to errors().
    // Faults that stop the game (bad files, unknown types, rooms) go to
    // errors(); a missing picture only to warnings().
    void validate();
    const std::vector<std::string>& errors() const;
    const std::vector<std::string>& warnings() const;
    void addError(std::string e);

    // Called once when the game is about to end (World::quit or the window
    // closed), at the end of that step, before the run loop stops.
    void setQuitHook(std::function<void(World&)> hook);
    const std::function<void(World&)>& quitHook() const;

    // Called before the world starts in a room named on the command line
    // instead of the first room, so the game can set what its start-up
    // would have set on the way there.
    void setDirectStartHook(std::function<void(World&)> hook);
    const std::function<void(World&)>& directStartHook() const;

    // Called at once after a whole-state load has replaced the globals, so the
    // game can put a loaded value that would lock a control back in range.
    void setLoadHook(std::function<void(World&)> hook);
    const std::function<void(World&)>& loadHook() const;

    struct Impl;
    const Impl& impl() const { return *impl_; }
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
