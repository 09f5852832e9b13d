// A bare room for the developer aids and the leftover object types: no level
// creation code, the instances the test places, the game's own sprites (so
// sizes and masks are the real ones), a save store in memory and a clock the
// test sets. Level rooms use level_fixture.h instead.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_object.h"
#include "core/registration.h"
#include "engine/game.h"
#include "engine/save.h"
#include "engine/world.h"

namespace tools {

// The real frame rate a test hands the world.
struct TestClock : eng::FrameClock {
    double rate = eng::kUnmeasuredFrameRate;
    double stepsPerSecond() const override { return rate; }
};

inline eng::PlacedInstance placed(std::string type, double x, double y) {
    eng::PlacedInstance p;
    p.type = std::move(type);
    p.x = x;
    p.y = y;
    return p;
}

inline void queueKey(eng::World& w, char letter, bool down) {
    eng::InputEvent e;
    e.kind = down ? eng::InputEventKind::KeyDown : eng::InputEventKind::KeyUp;
    e.key = letter == '\b' ? eng::Key::Back : eng::keyFromLetter(letter);
    w.queueInput(e);
}

class Bare {
public:
    static constexpr const char* kRoom = "FIXTURE_TOOLS";

    explicit Bare(std::vector<eng::PlacedInstance> instances, bool dev = false,
                  const std::function<void(eng::GameDefinition&)>& extra = {})
        : def_(std::make_shared<eng::GameDefinition>()), store_(std::make_shared<eng::MemorySaveStore>()) {
        def_->setState([] { return std::make_unique<game::GameState>(); });
        def_->loadSprites(std::string(KALVORIN_BIN_DIR) + "/assets/sprites/manifest.json");
        game::registerCore(*def_);
        game::registerLevel(*def_);
        game::registerModes(*def_);
        game::registerIcons(*def_);
        game::registerEffects(*def_);
        if (extra) extra(*def_);
        eng::RoomData room;
        room.name = kRoom;
        room.width = 4096;
        room.instances = std::move(instances);
        def_->addRoom(room);
        eng::RoomData menu;
        menu.name = "MENU_PRINCIPAL";
        def_->addRoom(menu);
        def_->setRoomOrder({kRoom, "MENU_PRINCIPAL"});
        world_ = std::make_unique<eng::World>(def_, 3);
        world_->setDev(dev);
        world_->setSaveStore(store_);
        world_->attachClock(&clock_);
        world_->start(kRoom);
    }

    eng::World& w() { return *world_; }
    game::GameState& s() { return game::gs(*world_); }
    eng::MemorySaveStore& store() { return *store_; }
    TestClock& clock() { return clock_; }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world_->step();
    }
    // Requests of a kind from step `from` on.
    int count(eng::RequestKind kind, std::int64_t from = 0) const {
        int n = 0;
        for (const eng::Request& r : world_->log())
            if (r.step >= from && r.kind == kind) ++n;
        return n;
    }

private:
    std::shared_ptr<eng::GameDefinition> def_;
    std::shared_ptr<eng::MemorySaveStore> store_;
    TestClock clock_;
    std::unique_ptr<eng::World> world_;
};

}  // namespace tools
