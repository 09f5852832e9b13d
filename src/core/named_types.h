// Reaching object types that other folders own, or that later modes bring, by
// name. An unknown name reaches nothing, so code that removes or looks for a
// type which does not exist yet simply finds none.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/world.h"

namespace game {

eng::TypeId typeNamed(std::string_view name);
// Removes every active instance of each named type, in the order given.
void destroyAllNamed(eng::World& w, std::initializer_list<std::string_view> names);
// The first active instance of the named type, or nullptr.
eng::Instance* findNamed(eng::World& w, std::string_view name);
bool existsNamed(eng::World& w, std::string_view name);
// Creates one instance of the named type; nullptr when the type is unknown.
eng::Instance* createNamed(eng::World& w, std::string_view name, double x, double y);

}  // namespace game
