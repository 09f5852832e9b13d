// Small object types and a definition builder shared by the engine tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/world.h"

namespace fixture {

// What the fixture types did, in order; cleared by each test.
inline std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}
inline void note(const std::string& s) { trace().push_back(s); }

// A definition with a 32x32 block sprite, a 5-frame sprite, a sprite without a
// mask, and whatever rooms the test adds.
inline std::shared_ptr<eng::GameDefinition> makeDefinition() {
    auto def = std::make_shared<eng::GameDefinition>();
    def->addSprite(eng::SpriteInfo{"S_BLOCK", "", 1, 32, 32, 0, 0, true, 0, 0, 32, 32});
    def->addSprite(eng::SpriteInfo{"S_FIVE", "", 5, 16, 16, 8, 8, true, 0, 0, 16, 16});
    def->addSprite(eng::SpriteInfo{"S_NOMASK", "", 1, 16, 16, 0, 0, false, 0, 0, 0, 0});
    // A wide picture with a small mask in its middle, as a spike has.
    def->addSprite(eng::SpriteInfo{"S_TINYMASK", "", 1, 32, 32, 0, 0, true, 14, 14, 18, 18});
    // The player's cube: 30x30 with its origin at the centre.
    def->addSprite(eng::SpriteInfo{"S_CUBE", "", 1, 30, 30, 15, 15, true, 0, 0, 30, 30});
    return def;
}

// One placed instance, untransformed.
inline eng::PlacedInstance at(std::string type, double x, double y) {
    eng::PlacedInstance p;
    p.type = std::move(type);
    p.x = x;
    p.y = y;
    return p;
}

inline eng::RoomData room(std::string name, std::vector<eng::PlacedInstance> placed = {}, double w = 1024,
                          double h = 575) {
    eng::RoomData r;
    r.name = std::move(name);
    r.width = w;
    r.height = h;
    r.instances = std::move(placed);
    return r;
}

}  // namespace fixture
