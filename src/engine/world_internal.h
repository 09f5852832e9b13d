// The world's insides, shared by the engine's own files (step, collision,
// activation, room, draw, state). Nothing outside src/engine includes this.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/burst.h"
#include "engine/definition_internal.h"
#include "engine/dispatch_list.h"
#include "engine/random.h"
#include "engine/save.h"
#include "engine/spatial_index.h"
#include "engine/world.h"

namespace eng {

inline constexpr std::size_t kEventCount = static_cast<std::size_t>(Event::Count);

// The engine's access to an instance's private bookkeeping.
struct InstanceAccess {
    static Instance::Priv& p(Instance& i) { return i.p_; }
    static const Instance::Priv& p(const Instance& i) { return i.p_; }
    // Friction: slower along the same line, the direction and the speed's sign kept.
    static void scaleSpeed(Instance& i, double k) {
        i.hspeed_ *= k;
        i.vspeed_ *= k;
        i.speed_ *= k;
    }
};
inline auto& priv(Instance& i) { return InstanceAccess::p(i); }
inline const auto& priv(const Instance& i) { return InstanceAccess::p(i); }

// A box in room coordinates.
struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// An oriented mask: four corners in room coordinates, and whether it is axis-aligned.
struct MaskShape {
    bool none = true;  // no mask: a point at the position
    bool aligned = true;
    double cx[4] = {0, 0, 0, 0};
    double cy[4] = {0, 0, 0, 0};
    Instance::Box box;
};

// Deep-copying owner of a polymorphic clonable value.
template <class T>
struct CloneBox {
    std::unique_ptr<T> p;
    CloneBox() = default;
    explicit CloneBox(std::unique_ptr<T> v) : p(std::move(v)) {}
    CloneBox(const CloneBox& o) : p(o.p ? clonePtr(*o.p) : nullptr) {}
    CloneBox& operator=(const CloneBox& o) {
        if (this != &o) p = o.p ? clonePtr(*o.p) : nullptr;
        return *this;
    }
    CloneBox(CloneBox&&) noexcept = default;
    CloneBox& operator=(CloneBox&&) noexcept = default;

private:
    template <class U>
    static std::unique_ptr<T> clonePtr(const U& u) {
        auto c = u.clone();
        return std::unique_ptr<T>(static_cast<T*>(c.release()));
    }
};

struct TileRt {
    SpriteId sprite = kNoSprite;
    int frame = 0;
    double x = 0, y = 0, xscale = 1, yscale = 1;
};
struct TileLayerRt {
    double depth = 0;
    std::uint32_t blend = kWhite;
    double shiftX = 0, shiftY = 0;
    bool visible = true;
    std::vector<TileRt> tiles;  // by x, for culling to the view
    double maxTileW = 0;
};
struct BackgroundRt {
    SpriteId sprite = kNoSprite;
    double x = 0, y = 0, hspeed = 0, vspeed = 0;
    bool foreground = false, visible = true;
};

// A sound the world's own model believes is playing.
struct PlayingSound {
    int number = 0;
    bool loop = false;
    std::int64_t endStep = 0;  // last step it plays in, when not looping
    bool paused = false;       // held by a pause of all sounds; a sound started later is not
};

// Per-step engine work an instance needs besides its handlers; each bit is a
// list, so that a pass visits only the instances with work in it.
enum Need : std::uint8_t {
    kNeedMotion = 1,     // a timer running, a speed or gravity
    kNeedAnimation = 2,  // frames that change, or an animation-end handler
    kNeedWideDraw = 4,   // drawn beyond what its box in the index suggests
};
inline constexpr int kNeedCount = 3;
// Sprites that reach further than this (backdrops, whole screens) are drawn
// from the wide list, so the view's lookup in the index stays near the view.
inline constexpr double kNarrowReach = 300;

// One entry of a frame's painting order: an instance or a tile layer.
struct Drawable {
    double depth;
    std::uint64_t serial;  // 0: a tile layer
    Instance* inst;        // nullptr: a tile layer
    std::uint32_t slot;    // the instance's slot, or the tile layer's index
    bool handled;          // it has a draw handler
    bool taken;            // already placed from last frame's order
};

enum class RoomChange : std::uint8_t { None, Goto, Restart };

struct World::Impl {
    World* self = nullptr;
    std::shared_ptr<const GameDefinition> def;
    const GameDefinition::Impl& d() const { return def->impl(); }

    // ---- instances ----
    struct Slot {
        CloneBox<Instance> inst;
        std::uint32_t generation = 0;
        // What a query reads of every instance it meets, kept beside the
        // others so that it does not visit the instances themselves: the
        // box it was last filed under in the spatial index, its creation
        // serial and its type; and whether it is active.
        Instance::Box filed;
        std::uint64_t serial = 0;
        TypeId type = kNoType;
        bool active = false;
    };
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;  // reused last-in first-out
    std::vector<std::uint32_t> dead;       // removed this step, freed at its end
    std::uint64_t nextSerial = 1;
    std::array<DispatchList, kEventCount> events;
    std::array<DispatchList, kNeedCount> needLists;
    std::vector<std::uint32_t> touchedNow;  // handed to game code since the step began
    bool afterMotion = false;
    // Per sprite, what the step asks of it for every instance it visits:
    // built from the sprite library once, again if the library has grown.
    struct SpriteFacts {
        const SpriteInfo* info = nullptr;
        int frames = 1;          // never under 1
        double ext = 0;          // how far its picture reaches from its origin, unscaled
        bool large = false;      // drawn from the wide list (see kNarrowReach)
        bool farOrigin = false;  // its origin lies outside its picture
    };
    mutable std::vector<SpriteFacts> spriteFacts;
    const std::vector<SpriteInfo>* spriteLib = nullptr;  // the definition's sprites, looked up once
    const SpriteFacts* factsOf(SpriteId s) const {
        if (spriteFacts.size() != spriteLib->size()) [[unlikely]]
            buildSpriteFacts();
        if (s < 0 || static_cast<std::size_t>(s) >= spriteFacts.size()) return nullptr;
        return &spriteFacts[static_cast<std::size_t>(s)];
    }
    void buildSpriteFacts() const;
    // A generous box of the sprite as drawn, for culling to the view.
    Instance::Box pictureBox(const Instance& i) const {
        const SpriteFacts* s = factsOf(i.sprite);
        if (!s) return Instance::Box{i.x, i.y, i.x, i.y};
        const double ext = s->ext * std::max(std::fabs(i.xscale), std::fabs(i.yscale));
        return Instance::Box{i.x - ext, i.y - ext, i.x + ext, i.y + ext};
    }
    mutable double drawMargin = -1;            // how far a sprite can reach from its box
    mutable std::size_t drawMarginFor = 0;     // for this many sprites
    mutable std::vector<DispatchList> byType;  // active instances of exactly that type (refreshed when read)
    std::size_t aliveCount = 0;

    // ---- spatial indexes: active and inactive instances apart ----
    SpatialIndex activeIndex{SpatialIndex::Bounds::Kept};  // the cull asks it for what reaches out of its window
    SpatialIndex inactiveIndex;
    std::vector<MaskShape> filedShapes;   // per slot: the shape it is filed under (its box is the slot's)
    std::vector<std::uint32_t> suspects;  // handed out during the current handler
    std::vector<std::uint32_t> pinned;    // handed out outside any handler
    // Handed out to handlers that are done: filed again and sorted into the
    // lists they now need (settle) before anything reads the index or those
    // lists, once however many handlers had them. Game code no longer holds
    // them, so they stay as the handlers left them until handed out again.
    std::vector<std::uint32_t> settling;
    int handlerDepth = 0;
    std::vector<std::uint32_t> scratch;
    // Each region call's own, reused: no game code runs while one is in use.
    std::vector<std::uint32_t> regionScratch, cullOff, placeScratch;
    std::vector<Rect> cullRects;
    // The timers phase's own: an instance whose timers ran, with them before and after.
    struct Timing {
        Instance* inst;
        std::array<int, kAlarmCount> before, after;
        std::uint32_t due;  // a bit for each timer that ran out in this phase
    };
    std::vector<Timing> timing;
    std::vector<ListEntry> keepScratch;  // candidates' own, reused
    std::vector<Drawable> drawFound;     // the frame's own, reused: what it draws, as found
    // Per slot: the frame mark it was last looked at under, and then 1 + its
    // place in drawFound, or 0 (not drawn, or already placed).
    struct DrawSeen {
        std::uint32_t mark = 0, at = 0;
    };
    std::vector<DrawSeen> drawSeen;
    std::uint32_t drawMark = 0;
    std::vector<std::uint32_t> drawLayerSeen;  // per tile layer: the frame mark it was last placed under
    std::vector<ListEntry> drawLast;           // last frame's painting order (a tile layer: serial 0, its index)
    std::vector<Drawable> drawOrder, drawFresh, drawSorted;

    // ---- room ----
    int roomIndex = -1;  // in the room order; -1 when not in it
    std::string roomName;
    std::shared_ptr<const RoomData> roomData;  // shared with the definition and the world's copies
    double roomW = 1024, roomH = 575;
    std::uint32_t background = 0;
    std::vector<TileLayerRt> tileLayers;
    std::vector<BackgroundRt> backgrounds;
    View view;
    // View 0 as the last boundary phase saw it, for the pieces that passed
    // an edge in one step's run without ever straddling it.
    Rect lastView;
    bool lastViewSeen = false;
    double fold = 1;
    bool gameStarted = false;

    // ---- end of step ----
    RoomChange roomChange = RoomChange::None;
    std::string roomTarget;
    std::optional<std::string> pendingLoad;
    bool quit = false;
    bool quitHookRun = false;

    // ---- input ----
    std::vector<InputEvent> queue;
    InputState input;

    std::int64_t step = 0;
    Random rng;
    CloneBox<StateBase> state;

    // ---- services ----
    std::vector<PlayingSound> sounds;
    bool fullscreen = false;
    bool cursor = true;
    bool dev = false;
    RequestLog log;
    Backend* backend = nullptr;         // not owned; a copy keeps none
    const FrameClock* clock = nullptr;  // the same
    std::shared_ptr<SaveStore> store;
    // Slots that exist but could not be loaded, with why: never written over
    // in this run. And slots whose failed write was already told once.
    std::map<std::string, std::string, std::less<>> heldSlots;
    std::set<std::string, std::less<>> failedSlots;
    std::vector<std::string> errors;

    // ---- drawing ----
    DrawList draw;
    Bursts bursts;                 // the built-in firework bursts, drawn behind every instance
    std::uint64_t drawnBelow = 0;  // instances with a lower serial were there when the frame was drawn
    bool drawingOverlay = false;
    double drawDepth = 0;
    std::uint64_t drawOwner = 0;  // serial of the instance whose handler runs
    std::uint32_t drawColour = 0;
    double drawAlpha = 1;
    FontId font = 0;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;

    // ---- helpers (world.cpp) ----
    Instance* inst(std::uint32_t slot) const { return slots[slot].inst.p.get(); }
    Instance* listedAt(const ListEntry& e) const {
        Instance* i = slots[e.slot].inst.p.get();
        return (i && priv(*i).serial == e.serial && priv(*i).listed) ? i : nullptr;
    }
    auto listedFn() const {
        return [this](const ListEntry& e) { return listedAt(e) != nullptr; };
    }
    auto needFn(int bit) const {
        return [this, bit](const ListEntry& e) {
            Instance* i = listedAt(e);
            return i && (priv(*i).needs & (1u << bit));
        };
    }
    std::uint8_t classify(const Instance& i) const;
    void reclassify(Instance& i);
    void relist(Instance& i, std::uint8_t needs);  // its needs changed: onto the lists it now needs
    Instance* nthActive(TypeId type, int n);       // of type and its children, creation order; not handed out
    // Where the instance stood before this step's motion.
    double preMotionX(const Instance& i) const { return priv(i).motionStep == step ? priv(i).mx : i.x; }
    double preMotionY(const Instance& i) const { return priv(i).motionStep == step ? priv(i).my : i.y; }
    // The process-wide registry, looked up once: it is asked for every instance a phase visits.
    const TypeRegistry* registry = &TypeRegistry::global();
    const TypeInfo& typeInfo(TypeId t) const { return registry->info(t); }
    DispatchList& typeList(TypeId t);
    const std::vector<TypeId>& familyOf(TypeId t) const;  // t and its descendants
    // The registry's answer, from a table.
    bool isA(TypeId t, TypeId ancestor) const {
        const TypeTables& tt = tables();
        if (t < 0 || ancestor < 0 || static_cast<std::size_t>(t) >= tt.count ||
            static_cast<std::size_t>(ancestor) >= tt.count)
            return registry->isA(t, ancestor);
        return tt.descends[static_cast<std::size_t>(t) * tt.count + static_cast<std::size_t>(ancestor)] != 0;
    }
    // Built from the registry when it has grown; shared by a world's copies.
    struct TypeTables {
        std::size_t count = 0;
        std::vector<std::vector<TypeId>> families;  // [t]: t and its descendants
        std::vector<std::uint8_t> descends;         // [t * count + a]: t is a or one of its descendants
        // [t][o]: some collision of t is with o's type or a parent of it;
        // empty for a type with no collisions.
        std::vector<std::vector<std::uint8_t>> wants;
        std::vector<std::uint8_t> targets;  // [o]: some collision of some type wants o
    };
    mutable std::shared_ptr<const TypeTables> typeTables;
    const TypeTables& tables() const {
        if (!typeTables || typeTables->count != registry->size()) buildTables();
        return *typeTables;
    }
    void buildTables() const;
    // Whether instances of t are filed as collision targets in the active
    // index; the index is sorted again first if types registered since.
    bool filedAsTarget(TypeId t);
    void refileTargets();
    std::size_t targetsFor = 0;  // the type count the active index's targets were sorted for

    Instance* createInstance(TypeId type, double x, double y, const PlacedInstance* placed);
    void setActive(Instance& i, bool on);
    void list(Instance& i);
    void unlist(Instance& i);
    void destroyInstance(Instance& i);
    void purgeDead();
    void clearInstances();
    void touch(Instance* i);  // i may be changed by game code now
    // Debug builds: stops the program, naming the type, when an instance has
    // changed without the world handing it out since it last did (a pointer
    // kept across handlers), since the index and previous positions would be
    // wrong. Every active instance at each step's start; and any the world
    // is about to hand out, move or make active, before that would hide the
    // change. Nothing reads an inactive one until then.
    void checkHandedOut() const;
    void checkUntouched(const Instance& i) const;
    // Active instances of type and its children, in creation order; handOut
    // marks them as given to game code (which may change them).
    void collectOf(TypeId type, std::vector<Instance*>& out, bool handOut = true);

    // Runs game code with the bookkeeping every handler call needs: what it
    // is handed is re-filed once the outermost handler is done.
    template <class F>
    void inHandler(F&& f) {
        ++handlerDepth;
        f();
        if (--handlerDepth == 0) endHandlers();
    }
    // A handler of instance i.
    template <class F>
    void call(Instance& i, F&& f) {
        inHandler([&] {
            touch(&i);
            const std::uint64_t outer = drawOwner;
            drawOwner = i.serial();
            f();
            drawOwner = outer;
        });
    }
    // Runs fn(instance) as a handler for every instance on event e's list as it
    // stands when the walk starts, in creation order; one listed meanwhile
    // waits for the next walk.
    template <class F>
    void walk(Event e, F&& fn) {
        DispatchList& list = events[static_cast<std::size_t>(e)];
        list.refresh(listedFn());
        list.beginWalk();
        const auto& items = list.items();
        for (std::size_t n = 0; n < items.size(); ++n)
            if (Instance* i = listedAt(items[n])) call(*i, [&] { fn(*i); });
        list.endWalk();
    }
    void endHandlers();
    void settle();

    // ---- collision.cpp ----
    MaskShape shape(const Instance& i) const;
    MaskShape shapeAt(const Instance& i, double x, double y) const;
    MaskShape computeShape(const Instance& i, double x, double y) const;  // worked out, not read from the index
    void computeShapeInto(const Instance& i, double x, double y, MaskShape& out) const;
    MaskShape& filedShapeOf(std::uint32_t slot) {
        if (filedShapes.size() <= slot) filedShapes.resize(slots.size());
        return filedShapes[slot];
    }
    static bool shapesOverlap(const MaskShape& a, const MaskShape& b);
    static bool pointIn(const MaskShape& s, double x, double y);
    void indexInstance(Instance& i);                                       // files it under its current box
    void indexUnder(Instance& i, const MaskShape& s, const CellRange& r);  // s its current shape, r its box's cells
    void unindexInstance(Instance& i);
    void reindexInstance(Instance& i);  // after it may have moved
    void syncIndex();                   // brings the index up to date before a query
    void refile(Instance& i);           // files it again if it has changed since it was filed
    // Instances whose filed box meets r, in creation order; with `wanted`,
    // only those that some collision of that type is with.
    void candidates(const Rect& r, bool active, std::vector<std::uint32_t>& out, const TypeInfo* wanted = nullptr);
    // The same in no order, with repeats: for a question whose answer no order changes.
    void anyOrderCandidates(const Rect& r, std::vector<std::uint32_t>& out);
    void runCollisions();
    // One collision of self with o: the solid put-back, the handler, the second move.
    void collide(Instance& self, Instance& o, const TypeInfo::Collision& c);

    // ---- room.cpp ----
    void startRoom(const std::string& name);
    void finishStep();

    // ---- draw.cpp ----
    void drawFrame();
    double maxSpriteReach() const;
    void addCmd(DrawCmd c);
    void drawInstance(const Instance& i);  // its sprite as it stands (World::drawSelf)
    // A sprite command; frame already within the sprite's frames.
    void spriteCmd(SpriteId s, int frame, double x, double y, double xscale, double yscale, double angle,
                   std::uint32_t blend, double alpha);

    // ---- state_io.cpp ----
    void applyLoad(const std::string& slot);

    // ---- sound.cpp ----
    void advanceSounds();  // at the step's start: sounds that have run their length stop

    // ---- services.cpp ----
    void logRequest(RequestKind k, double number = 0, std::string text = {});

    // ---- world.cpp ----
    void error(std::string e);
    const SpriteInfo* spriteInfo(SpriteId s) const {
        const SpriteFacts* f = factsOf(s);
        return f ? f->info : nullptr;
    }
};

// Whether a box lies wholly beyond a closed rectangle (touching is not apart).
inline bool boxApart(const Instance::Box& b, const Rect& r) {
    return b.left > r.x2 || b.right < r.x1 || b.top > r.y2 || b.bottom < r.y1;
}

// Region membership: a box lies in a rectangle when they share interior, or,
// for a point box, when the point lies in the closed rectangle.
inline bool boxInRect(const Instance::Box& b, const Rect& r) {
    const bool xOk = b.left == b.right ? (b.left >= r.x1 && b.left <= r.x2) : (b.left < r.x2 && b.right > r.x1);
    const bool yOk = b.top == b.bottom ? (b.top >= r.y1 && b.top <= r.y2) : (b.top < r.y2 && b.bottom > r.y1);
    return xOk && yOk;
}

// Whether any of its timers is counting down (every one read: no early way out to mispredict).
inline bool timerRunning(const Instance& i) {
    bool any = false;
    for (int a : i.alarm) any |= a > 0;
    return any;
}

// Exact sine and cosine at multiples of 90 degrees, so axis motion stays on its axis.
double dsin(double degrees);
double dcos(double degrees);

}  // namespace eng
