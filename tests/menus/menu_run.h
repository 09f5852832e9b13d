// The real game with stand-in rooms for the level rooms the menus enter
// (the ones not built yet), and helpers to reach instances by type name.
#pragma once

#include <string>

#include "core/game_run.h"

namespace game::testing {

// Every level room a menu can enter, as an empty room where none exists yet.
inline std::shared_ptr<const eng::GameDefinition> gameWithLevelRooms() {
    static std::shared_ptr<const eng::GameDefinition> def = [] {
        std::shared_ptr<eng::GameDefinition> d = makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
        auto stand = [&](const std::string& name) {
            if (d->room(name)) return;
            eng::RoomData r;
            r.name = name;
            d->addRoom(std::move(r));
        };
        char buf[32];
        for (int k = 1; k <= 21; ++k) {
            std::snprintf(buf, sizeof buf, "LVL_VANTOR_%02d", k);
            stand(buf);
        }
        for (int k = 1; k <= 16; ++k) {
            if (k == 13) continue;
            std::snprintf(buf, sizeof buf, "LVL_NEMBRA_%02d", k);
            stand(buf);
        }
        for (const char* n : {"N_KALVORIN_01", "N_KALVORIN_02", "N_KALVORIN_03", "N_KALVORIN_04", "N_KALVORIN_05",
                              "M_KALVORIN_06", "N_KALVORIN_07", "N_KALVORIN_08"})
            stand(n);
        return d;
    }();
    return def;
}

inline eng::TypeId typeNamed(const std::string& name) {
    const eng::TypeId t = eng::TypeRegistry::global().byName(name);
    EXPECT_NE(t, eng::kNoType) << name;
    return t;
}

// The first instance of the named type, or nullptr.
inline eng::Instance* named(GameRun& run, const std::string& name) { return run.world.find(typeNamed(name)); }

// Press and release over the named instance's box centre within one step.
inline void tapNamed(GameRun& run, const std::string& name) {
    eng::Instance* i = named(run, name);
    ASSERT_NE(i, nullptr) << name << " in " << run.room();
    const eng::Instance::Box b = i->bbox();
    const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    run.pointer(eng::InputEventKind::PointerMove, x, y);
    run.pointer(eng::InputEventKind::PointerDown, x, y);
    run.pointer(eng::InputEventKind::PointerUp, x, y);
    run.step();
}

inline void tapAt(GameRun& run, double x, double y) {
    run.pointer(eng::InputEventKind::PointerMove, x, y);
    run.pointer(eng::InputEventKind::PointerDown, x, y);
    run.pointer(eng::InputEventKind::PointerUp, x, y);
    run.step();
}

// The sprite name an instance shows.
inline std::string spriteOf(GameRun& run, const eng::Instance& i) {
    const eng::SpriteInfo* s = run.world.spriteInfo(i.sprite);
    return s ? s->name : "";
}

// The texts of the go-tos to unset rooms logged since step `from`.
inline std::vector<std::string> unsetGotos(const GameRun& run, std::int64_t from) {
    std::vector<std::string> v;
    for (const eng::Request& r : run.world.log())
        if (r.step >= from && r.kind == eng::RequestKind::RoomUnset) v.push_back(r.text);
    return v;
}

}  // namespace game::testing
