// The world: one value that owns the whole running simulation (game state,
// room, instances with their timers, the view, the random source, the sound
// model, the request log). Copying a World is the snapshot; assigning one
// back is the restore. No platform type lives here.
//
// API sketch agreed between the engine, platform and game code. The engine
// implementation may add to it but keeps these names and meanings.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/burst.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/services.h"
#include "engine/state.h"
#include "engine/value.h"
#include "engine/view_mapping.h"

namespace eng {

class GameDefinition;  // engine/game.h: types, rooms, room order, assets, state factory
class SaveStore;       // engine/save.h: where slots live

// View 0.
struct View {
    double x = 0, y = 0, w = 1024, h = 575;
    double angle = 0;
    InstanceId follow;                // kNoInstance: does not follow
    TypeId followType = kNoType;      // else the first active instance of this type
    double borderX = 0, borderY = 0;  // follow margins
    double speedX = -1, speedY = -1;  // follow speed per step; -1 instant
};

class World {
public:
    World(std::shared_ptr<const GameDefinition> def, std::uint64_t seed);
    World(const World& other);             // deep copy: the snapshot
    World& operator=(const World& other);  // restore
    ~World();

    // ---- running ----
    void start(std::string_view room = {});  // the first room, or a named one
    void queueInput(InputEvent e);           // folded at the next step's start
    void step();                             // one whole step, drawing included
    std::int64_t stepCount() const;
    bool quitRequested() const;
    void attachBackend(Backend* b);         // not owned, not copied into snapshots
    void attachClock(const FrameClock* c);  // the same
    void setSaveStore(std::shared_ptr<SaveStore> s);
    const DrawList& drawList() const;
    const RequestLog& log() const;
    const InputState& input() const;
    // Empties the keyboard record (no key, no character) until the next press.
    void clearKeyboardRecord();
    std::uint64_t hash() const;  // of everything that decides the future

    // ---- instances ----
    template <class T>
    T& create(double x, double y);  // its create handler runs inside
    Instance* create(TypeId type, double x, double y);
    void destroy(Instance& inst);  // its removal handler runs inside
    template <class T>
    void destroyAll();
    template <class T>
    bool exists() const;
    template <class T>
    int count() const;
    template <class T>
    T* find(int n = 0);  // nth active instance, creation order
    template <class T, class F>
    void forEach(F&& f);           // active T and children, creation order
    Instance* get(InstanceId id);  // nullptr when gone or inactive
    Instance* getEvenInactive(InstanceId id);
    // The same by type id (kNoType reaches nothing).
    void destroyAll(TypeId type);
    bool exists(TypeId type) const;
    int count(TypeId type) const;
    Instance* find(TypeId type, int n = 0);
    // The same to read only: not handed out, so nothing about it may change
    // through what this returns.
    const Instance* peek(TypeId type, int n = 0);
    // Active instances of type and its children, in creation order.
    std::vector<Instance*> instancesOf(TypeId type);
    template <class F>
    void forEach(TypeId type, F&& f) {  // f(Instance&)
        for (Instance* i : instancesOf(type))
            if (i->alive() && i->active()) f(*i);
    }
    // Every instance alive, active or not, in creation order (reports, tools).
    std::vector<const Instance*> allInstances() const;
    std::size_t instanceCount() const;  // alive, active or not

    // ---- paths (engine/path.h) ----
    // Sets the instance moving along the named path at speed px per step,
    // placed so its first point lies where the instance stands; at the end it
    // starts again from the first point. An unknown name ends its path.
    void startPath(Instance& inst, std::string_view name, double speed);
    void endPath(Instance& inst);

    // ---- collision queries (active instances only) ----
    bool placeFree(const Instance& self, double x, double y) const;
    Instance* placeMeeting(const Instance& self, double x, double y, TypeId other);
    Instance* instanceAt(double x, double y, TypeId type);
    Instance* collisionRect(double x1, double y1, double x2, double y2, TypeId type, const Instance* except = nullptr);
    // Moves in steps of at most 1 px along direction while the next place is
    // free, up to maxDistance (<= 0 means 1000); no move when it starts stuck.
    void moveContactSolid(Instance& self, double direction, double maxDistance = 0);
    template <class T>
    T* placeMeeting(const Instance& self, double x, double y) {
        return static_cast<T*>(placeMeeting(self, x, y, typeOf<T>()));
    }
    // True when the interiors of the two instances' masks intersect.
    bool overlaps(const Instance& a, const Instance& b) const;

    // ---- activation (each carried out at the call) ----
    // Regions count an instance whose bounding box lies wholly or partly inside.
    void deactivateRegion(double x, double y, double w, double h, const Instance* except);
    void activateRegion(double x, double y, double w, double h);
    struct Region {
        double x = 0, y = 0, w = 0, h = 0;
    };
    // A deactivateRegion for each band (sparing except), then an activateRegion
    // of the window: the same result as those calls in order, at the cost of
    // what changes, not of what the bands hold (a level's cull every step).
    void cullRegions(const std::vector<Region>& bands, const Instance* except, const Region& window);
    void deactivateType(TypeId type, const Instance* except = nullptr);
    void activateAll();

    // ---- rooms (carried out at the end of the step) ----
    void gotoRoom(std::string_view name);  // unknown or empty name: nothing
    void gotoNextRoom();
    void gotoPreviousRoom();
    void restartRoom();
    const std::string& roomName() const;
    double roomWidth() const;
    double roomHeight() const;

    View& view();
    const View& view() const;
    // Pointer i in room coordinates through view 0.
    double pointerRoomX(int i) const;
    double pointerRoomY(int i) const;
    // Pointer i in overlay coordinates (as the backend reported it).
    double pointerX(int i) const;
    double pointerY(int i) const;
    // Room point to overlay (window) coordinates through view 0 and the
    // mirror fold, and back. The overlay is overlayW by overlayH.
    void roomToOverlay(double rx, double ry, double& ox, double& oy) const;
    void overlayToRoom(double ox, double oy, double& rx, double& ry) const;
    // Horizontal squeeze of the room picture about the screen's centre (the
    // mirror fold). Back to 1 at the start of every frame's drawing, so a
    // draw-begin handler sets it for its frame.
    void setFoldScale(double s);
    double foldScale() const;

    // Tile layers of the current room, by depth: tint and accumulated shift.
    void setTileLayerBlend(double depth, std::uint32_t engineColour);
    void shiftTileLayer(double depth, double dx, double dy);
    struct TileLayerState {
        std::uint32_t blend = kWhite;
        double shiftX = 0, shiftY = 0;
        std::size_t tiles = 0;
    };
    std::optional<TileLayerState> tileLayer(double depth) const;  // the first layer at that depth
    void setBackgroundColour(std::uint32_t engineColour);
    // Scroll speed of the room's background layer `index` (px per step);
    // nothing for a layer the room does not have.
    void setBackgroundSpeed(std::size_t index, double hspeed, double vspeed);
    struct BackgroundSpeed {
        double hspeed = 0, vspeed = 0;
    };
    std::optional<BackgroundSpeed> backgroundSpeed(std::size_t index) const;
    const std::vector<std::string>& roomOrder() const;

    // Developer mode (the command line's --dev); kept in snapshots.
    void setDev(bool on);
    bool dev() const;
    const GameDefinition& definition() const;

    // ---- game state ----
    template <class S>
    S& state();
    void saveState(std::string_view slot);  // at once, atomically
    void loadState(std::string_view slot);  // at the end of the step

    // ---- random (the only randomness) ----
    double random(double n);  // [0, n)
    int irandom(int n);       // 0 .. n inclusive

    // ---- services (logged with the step, then forwarded) ----
    void playSound(int n);
    void loopSound(int n);
    void stopSound(int n);
    void stopAllSounds();
    void pauseAllSounds();
    void resumeAllSounds();
    bool isSoundPlaying(int n) const;
    void adInit(const std::string& unitId);
    void adLoad();
    void adShow();
    void openUrl(const std::string& url);
    void setFullscreen(bool on);
    bool fullscreen() const;
    void showCursor(bool shown);  // requested only when it changes
    bool cursorShown() const;
    void messageBox(const std::string& text);
    void quit();
    // The attached clock's rate, or kUnmeasuredFrameRate without one.
    double realFrameRate() const;

    // ---- drawing (inside draw handlers; colour, alpha, font, align persist) ----
    void drawSelf(const Instance& inst);
    void drawSprite(SpriteId s, int frame, double x, double y, double xscale = 1, double yscale = 1, double angle = 0,
                    std::uint32_t blend = kWhite, double alpha = 1);
    void drawLine(double x1, double y1, double x2, double y2, double width = 1);
    void drawRect(double x1, double y1, double x2, double y2, bool outline = false);
    void drawText(double x, double y, std::string text);
    void setDrawColor(std::uint32_t engineColour);
    std::uint32_t drawColor() const;
    void setDrawAlpha(double a);
    void setFont(FontId f);
    FontId font() const;
    void setAlign(HAlign h, VAlign v = VAlign::Top);
    void setOverlaySize(double w, double h);
    // The built-in firework burst at a room point (not an instance; it plays
    // out during a pause and goes with the room).
    void burst(double x, double y, BurstSize size, std::uint32_t engineColour);
    const std::vector<BurstParticle>& burstParticles() const;
    SpriteId sprite(std::string_view name) const;    // kNoSprite when unknown
    int spriteFrames(SpriteId s) const;              // at least 1
    const SpriteInfo* spriteInfo(SpriteId s) const;  // nullptr when unknown
    void spriteSize(SpriteId s, double& w, double& h) const;
    // Errors met while running (bad room reference, rejected load), oldest first.
    const std::vector<std::string>& errors() const;

    struct Impl;  // engine/world_internal.h
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

    // The globals, for reports and tools (visit them by name).
    StateBase& stateBase();
    const StateBase& stateBase() const;

private:
    std::unique_ptr<Impl> impl_;
};

// ---- templates ----

template <class T>
T& World::create(double x, double y) {
    return static_cast<T&>(*create(typeOf<T>(), x, y));
}
template <class T>
void World::destroyAll() {
    destroyAll(typeOf<T>());
}
template <class T>
bool World::exists() const {
    return exists(typeOf<T>());
}
template <class T>
int World::count() const {
    return count(typeOf<T>());
}
template <class T>
T* World::find(int n) {
    return static_cast<T*>(find(typeOf<T>(), n));
}
template <class T, class F>
void World::forEach(F&& f) {
    // A snapshot: f may create or remove instances of T; removed ones are skipped.
    for (Instance* i : instancesOf(typeOf<T>())) {
        if (i->alive() && i->active()) f(static_cast<T&>(*i));
    }
}
template <class S>
S& World::state() {
    return static_cast<S&>(stateBase());
}

}  // namespace eng
