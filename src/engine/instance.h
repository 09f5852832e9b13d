// Instances and object types.
//
// An object type is a C++ class deriving from Object<Self, Parent>; the C++
// hierarchy is the engine's parent hierarchy. A type's handlers are virtual
// member functions: a child's override replaces the parent's wholly, and what
// it does not override it inherits. Which handlers a type defines is found at
// compile time, so each phase only visits instances that have work in it.
//
// A type describes its defaults and collision handlers in a static
// describe(TypeBuilder<Self>&), which also gives its name. Defaults (sprite,
// mask, depth, visible, solid) are each type's own and not inherited, as in the
// engine model; handlers and collision handlers are inherited. Handlers must be
// public overrides so the registry can see them. Instances are values: World
// copies clone them, so every type must be copyable (hold ids, never raw
// pointers, to others).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/name_map.h"
#include "engine/path.h"

namespace eng {

class World;
class Instance;

using TypeId = std::int32_t;
inline constexpr TypeId kNoType = -1;

// A handle to an instance: a stale id (its instance gone) resolves to nothing.
struct InstanceId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    bool valid() const { return index != UINT32_MAX; }
    friend bool operator==(const InstanceId&, const InstanceId&) = default;
};
inline constexpr InstanceId kNoInstance{};

inline constexpr int kAlarmCount = 12;

// Handler kinds, for dispatch tables and tests.
enum class Event : std::uint8_t {
    Create,
    Destroy,
    BeginStep,
    Alarm,
    KeyHeld,
    KeyPressed,
    KeyReleased,
    MousePressed,
    MouseHeld,
    MouseReleased,
    MouseEnter,
    MouseLeave,
    GlobalMousePressed,
    GlobalMouseReleased,
    Step,
    OutsideRoom,
    RoomBoundary,
    ViewBoundary,
    Collision,
    EndStep,
    AnimationEnd,
    RoomStart,
    GameStart,
    DrawBegin,
    Draw,
    DrawOverlay,
    Count
};

// Base of every instance. Fields are public, as in the engine model the game
// is written against; speeds go through the accessors so that the direction
// and speed stay derived from hspeed/vspeed.
class Instance {
public:
    virtual ~Instance() = default;
    virtual std::unique_ptr<Instance> clone() const = 0;

    // ---- handlers (override in object types) ----
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onBeginStep() {}
    virtual void onAlarm(int /*n*/) {}
    virtual void onKeyHeld(Key /*k*/) {}
    virtual void onKeyPressed(Key /*k*/) {}
    virtual void onKeyReleased(Key /*k*/) {}
    virtual void onMousePressed() {}   // left button went down over the instance
    virtual void onMouseHeld() {}      // left button is down over the instance
    virtual void onMouseReleased() {}  // left button went up over the instance
    virtual void onMouseEnter() {}
    virtual void onMouseLeave() {}
    virtual void onGlobalMousePressed() {}   // left button went down anywhere
    virtual void onGlobalMouseReleased() {}  // left button went up anywhere
    virtual void onStep() {}
    virtual void onOutsideRoom() {}
    virtual void onRoomBoundary() {}
    virtual void onViewBoundary() {}
    virtual void onEndStep() {}
    virtual void onAnimationEnd() {}
    virtual void onRoomStart() {}
    virtual void onGameStart() {}
    virtual void onDrawBegin() {}
    virtual void onDraw();  // default: draw the sprite
    virtual void onDrawOverlay() {}

    // ---- identity ----
    World& world() const { return *p_.world; }
    TypeId type() const { return p_.type; }
    InstanceId id() const { return p_.id; }
    bool active() const { return p_.active; }
    bool alive() const { return p_.alive; }
    std::uint64_t serial() const { return p_.serial; }  // creation order
    bool isA(TypeId ancestor) const;

    // ---- motion ----
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    double speed() const;                            // signed: hspeed = speed * cos(direction)
    double direction() const { return direction_; }  // degrees, 0 right, 90 up
    void setHspeed(double v);
    void setVspeed(double v);
    void setSpeed(double s);
    void setDirection(double degrees);
    void setMotion(double degrees, double s);

    // ---- sprite ----
    void setSprite(SpriteId s);  // keeps the frame
    int frameCount() const;      // of the current sprite, at least 1

    // ---- bounding box of the collision mask, in room coordinates ----
    struct Box {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    Box bbox() const;

    // ---- state ----
    double x = 0, y = 0;
    double xprevious = 0, yprevious = 0;
    double xstart = 0, ystart = 0;
    double gravity = 0, gravityDirection = 270, friction = 0;
    SpriteId sprite = kNoSprite;
    SpriteId mask = kNoSprite;  // kNoSprite: the sprite's own mask
    double frame = 0;           // real; wraps modulo the frame count
    double animSpeed = 1;       // frames per step
    double xscale = 1, yscale = 1;
    double angle = 0;
    std::uint32_t blend = kWhite;  // engine colour
    double alpha = 1;
    double depth = 0;
    bool visible = true;
    bool solid = false;
    std::array<int, kAlarmCount> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    PathFollow path;  // set through World::startPath

private:
    friend class World;
    friend struct InstanceAccess;  // the engine's own files (engine/world_internal.h)
    // Engine bookkeeping, copied with the instance so a snapshot keeps it.
    struct Priv {
        World* world = nullptr;
        TypeId type = kNoType;
        InstanceId id;
        std::uint64_t serial = 0;
        bool active = true;
        bool alive = true;
        bool listed = false;                       // in the world's active lists
        bool mouseOver = false;                    // pointer 0 was over it last step
        bool dying = false;                        // its removal handler is running
        bool suspect = false;                      // may have moved since the spatial index saw it
        bool pinned = false;                       // handed out outside any handler: always rechecked
        bool settling = false;                     // its handler is done; not yet filed and listed again
        double mx = 0, my = 0;                     // where it stood before this step's motion
        std::int64_t motionStep = -1;              // the step mx, my were taken in
        std::int64_t touchStep = -1;               // the last step game code was handed it
        std::uint8_t needs = 0;                    // which per-step engine lists it is on
        std::uint8_t indexed = 0;                  // which spatial index holds it (0 none)
        int cx1 = 0, cy1 = 0, cx2 = -1, cy2 = -1;  // cells it is filed under (the box: its world slot)
        // What the box was made from, so an unchanged instance is re-filed cheaply.
        double keyX = 0, keyY = 0, keyXs = 1, keyYs = 1, keyAngle = 0;
        SpriteId keySprite = kNoSprite, keyMask = kNoSprite;
    };
    Priv p_;
    void fromVelocity();
    double hspeed_ = 0, vspeed_ = 0, speed_ = 0, direction_ = 0;
};

// What the registry keeps of a type.
struct TypeInfo {
    using CollisionFn = void (*)(Instance& self, Instance& other, const void* fn);
    struct Collision {
        TypeId other = kNoType;
        std::function<void(Instance&, Instance&)> handler;
    };

    std::string name;
    int number = -1;  // the type's object number, -1 where none
    TypeId id = kNoType;
    TypeId parent = kNoType;
    std::string sprite, mask;  // names in the sprite library; "" none
    double depth = 0;
    bool visible = true;
    bool solid = false;
    std::uint32_t handlers = 0;         // bit per Event the type (or an ancestor) defines
    std::vector<Collision> collisions;  // own and inherited; a child's entry replaces the parent's
    std::function<std::unique_ptr<Instance>()> make;

    bool defines(Event e) const { return handlers & (1u << static_cast<unsigned>(e)); }
};

// Set up by a type's static describe().
template <class Self>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}
    TypeBuilder& name(std::string n) {
        info_.name = std::move(n);
        return *this;
    }
    TypeBuilder& number(int n) {
        info_.number = n;
        return *this;
    }
    TypeBuilder& sprite(std::string s) {
        info_.sprite = std::move(s);
        return *this;
    }
    TypeBuilder& mask(std::string s) {
        info_.mask = std::move(s);
        return *this;
    }
    TypeBuilder& depth(double d) {
        info_.depth = d;
        return *this;
    }
    TypeBuilder& visible(bool v) {
        info_.visible = v;
        return *this;
    }
    TypeBuilder& solid(bool s) {
        info_.solid = s;
        return *this;
    }

    // Collision with every active instance of Other and its children.
    template <class Other>
    TypeBuilder& collision(void (Self::*fn)(Other&));

private:
    TypeInfo& info_;
};

// Every object type derives from Object<Self, Parent>.
template <class Self, class Parent = Instance>
class Object : public Parent {
public:
    using ParentType = Parent;
    std::unique_ptr<Instance> clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

// The process-wide table of object types, filled by registerType<T>().
class TypeRegistry {
public:
    static TypeRegistry& global();

    // Registers T (and its parents first); returns its id. Idempotent.
    template <class T>
    TypeId add();

    const TypeInfo& info(TypeId id) const { return types_.at(static_cast<std::size_t>(id)); }
    TypeId byName(std::string_view name) const;  // kNoType when unknown
    std::size_t size() const { return types_.size(); }
    bool isA(TypeId t, TypeId ancestor) const;

private:
    std::vector<TypeInfo> types_;
    NameMap<TypeId> names_;
    template <class T>
    static TypeId& slot() {
        static TypeId id = kNoType;
        return id;
    }
    template <class T>
    friend TypeId typeOf();
};

// The registered id of T, registering it on first use.
template <class T>
TypeId typeOf() {
    TypeId& id = TypeRegistry::slot<T>();
    if (id == kNoType) id = TypeRegistry::global().add<T>();
    return id;
}

}  // namespace eng

#include "engine/instance_impl.h"
