/*
 * Resolves type names to registry ids and runs world operations on them. The functions that act on
 * a world test for kNoType first, so an unregistered name removes, finds or creates nothing.
 */
#include "core/named_types.h"

namespace game {

eng::TypeId typeNamed(std::string_view name) { return eng::TypeRegistry::global().byName(name); }

void destroyAllNamed(eng::World& w, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) {
        const eng::TypeId t = typeNamed(n);
        if (t != eng::kNoType) w.destroyAll(t);
    }
}

eng::Instance* findNamed(eng::World& w, std::string_view name) {
    const eng::TypeId t = typeNamed(name);
    return t == eng::kNoType ? nullptr : w.find(t);
}

// Takes the id from the NamedType's cache, so once found, repeated calls skip the registry.
eng::Instance* findNamed(eng::World& w, const NamedType& type) {
    const eng::TypeId t = type.id();
    return t == eng::kNoType ? nullptr : w.find(t);
}

bool existsNamed(eng::World& w, std::string_view name) { return findNamed(w, name) != nullptr; }

eng::Instance* createNamed(eng::World& w, std::string_view name, double x, double y) {
    const eng::TypeId t = typeNamed(name);
    return t == eng::kNoType ? nullptr : w.create(t, x, y);
}

}  // namespace game
