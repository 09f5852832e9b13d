// Template parts of the type registry: which handlers a type defines is found
// here at compile time, by comparing each handler's member pointer type with
// the base's (an inherited handler has the type of the class that declares it).
#pragma once

#include <type_traits>
#include <utility>

namespace eng {

namespace detail {

template <class T>
constexpr std::uint32_t handlerBits() {
    std::uint32_t bits = 0;
#define ENG_HANDLER_BIT(ev, fn)                                               \
    if constexpr (!std::is_same_v<decltype(&T::fn), decltype(&Instance::fn)>) \
        bits |= 1u << static_cast<unsigned>(Event::ev);
    ENG_HANDLER_BIT(Create, onCreate)
    ENG_HANDLER_BIT(Destroy, onDestroy)
    ENG_HANDLER_BIT(BeginStep, onBeginStep)
    ENG_HANDLER_BIT(Alarm, onAlarm)
    ENG_HANDLER_BIT(KeyHeld, onKeyHeld)
    ENG_HANDLER_BIT(KeyPressed, onKeyPressed)
    ENG_HANDLER_BIT(KeyReleased, onKeyReleased)
    ENG_HANDLER_BIT(MousePressed, onMousePressed)
    ENG_HANDLER_BIT(MouseHeld, onMouseHeld)
    ENG_HANDLER_BIT(MouseReleased, onMouseReleased)
    ENG_HANDLER_BIT(MouseEnter, onMouseEnter)
    ENG_HANDLER_BIT(MouseLeave, onMouseLeave)
    ENG_HANDLER_BIT(GlobalMousePressed, onGlobalMousePressed)
    ENG_HANDLER_BIT(GlobalMouseReleased, onGlobalMouseReleased)
    ENG_HANDLER_BIT(Step, onStep)
    ENG_HANDLER_BIT(OutsideRoom, onOutsideRoom)
    ENG_HANDLER_BIT(RoomBoundary, onRoomBoundary)
    ENG_HANDLER_BIT(ViewBoundary, onViewBoundary)
    ENG_HANDLER_BIT(EndStep, onEndStep)
    ENG_HANDLER_BIT(AnimationEnd, onAnimationEnd)
    ENG_HANDLER_BIT(RoomStart, onRoomStart)
    ENG_HANDLER_BIT(GameStart, onGameStart)
    ENG_HANDLER_BIT(DrawBegin, onDrawBegin)
    ENG_HANDLER_BIT(Draw, onDraw)
    ENG_HANDLER_BIT(DrawOverlay, onDrawOverlay)
#undef ENG_HANDLER_BIT
    return bits;
}

}  // namespace detail

template <class Self>
template <class Other>
TypeBuilder<Self>& TypeBuilder<Self>::collision(void (Self::*fn)(Other&)) {
    const TypeId other = typeOf<Other>();
    auto handler = [fn](Instance& self, Instance& o) { (static_cast<Self&>(self).*fn)(static_cast<Other&>(o)); };
    for (auto& c : info_.collisions) {
        if (c.other == other) {  // the child's handler replaces the inherited one
            c.handler = handler;
            return *this;
        }
    }
    info_.collisions.push_back({other, handler});
    return *this;
}

template <class T>
TypeId TypeRegistry::add() {
    TypeId& id = slot<T>();
    if (id != kNoType) return id;
    static_assert(std::is_base_of_v<Instance, T>, "object types derive from eng::Object");
    using P = typename T::ParentType;
    TypeId parent = kNoType;
    if constexpr (!std::is_same_v<P, Instance>) parent = typeOf<P>();

    // Reserve the id first: describe() may name T itself (a collision with its own type).
    id = static_cast<TypeId>(types_.size());
    types_.emplace_back();

    TypeInfo info;
    info.id = id;
    info.parent = parent;
    if (parent != kNoType) info.collisions = types_[static_cast<std::size_t>(parent)].collisions;
    info.handlers = detail::handlerBits<T>();
    info.make = [] { return std::unique_ptr<Instance>(std::make_unique<T>()); };
    if constexpr (requires(TypeBuilder<T> & b) { T::describe(b); }) {
        TypeBuilder<T> b(info);
        T::describe(b);
    }
    if (info.name.empty()) info.name = "type" + std::to_string(id);
    if (!info.collisions.empty()) info.handlers |= 1u << static_cast<unsigned>(Event::Collision);
    names_[info.name] = id;
    types_[static_cast<std::size_t>(id)] = std::move(info);
    return id;
}

}  // namespace eng
