// Reaching object types that other folders own, or that later modes bring, by
// name. An unknown name reaches nothing, so code that removes or looks for a
// type which does not exist yet simply finds none.
#pragma once

#include <atomic>
#include <initializer_list>
#include <string_view>

#include "engine/world.h"

namespace game {

eng::TypeId typeNamed(std::string_view name);

// A name looked up once, for code that reaches a type by name every step.
// The registry only grows and never renumbers, so an id once found holds for
// every world and room; a name not registered yet is looked up again.
class NamedType {
public:
    constexpr explicit NamedType(std::string_view name) : name_(name) {}
    eng::TypeId id() const {
        eng::TypeId t = id_.load(std::memory_order_relaxed);
        if (t == eng::kNoType) {
            t = typeNamed(name_);
            id_.store(t, std::memory_order_relaxed);
        }
        return t;
    }

private:
    std::string_view name_;
    mutable std::atomic<eng::TypeId> id_{eng::kNoType};
};
// Removes every active instance of each named type, in the order given.
void destroyAllNamed(eng::World& w, std::initializer_list<std::string_view> names);
// The first active instance of the named type, or nullptr.
eng::Instance* findNamed(eng::World& w, std::string_view name);
eng::Instance* findNamed(eng::World& w, const NamedType& type);
bool existsNamed(eng::World& w, std::string_view name);
// Creates one instance of the named type; nullptr when the type is unknown.
eng::Instance* createNamed(eng::World& w, std::string_view name, double x, double y);

}  // namespace game
