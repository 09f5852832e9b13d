// A headless run of the real game for tests: the real rooms and object
// types, driven step by step through queued input, with a save store the
// test chooses.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_object.h"
#include "core/registration.h"
#include "engine/game.h"
#include "engine/save.h"
#include "engine/world.h"
#include "platform/input_script.h"

namespace game::testing {

// Built once: registration is process-wide.
inline std::shared_ptr<const eng::GameDefinition> realGame() {
    static std::shared_ptr<const eng::GameDefinition> def = makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    return def;
}

// The input script in a file, its parse checked; an unreadable file reads as
// an empty script, which the caller's own checks then fail.
inline std::vector<platform::ScriptEvent> scriptFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    platform::ScriptParseResult r = platform::parseInputScript(text.str());
    EXPECT_EQ(r.error, "") << path;
    return r.events;
}

// The proof script committed beside a level room.
inline std::vector<platform::ScriptEvent> levelScript(const std::string& room) {
    return scriptFile(std::string(KALVORIN_DATA_DIR) + "/levels/" + room + ".input");
}

// Reads or writes a global by its name; nullptr when there is none.
inline eng::ValueArray* globalByName(GameState& s, std::string_view name) {
    struct Finder : eng::StateVisitor {
        std::string_view want;
        eng::ValueArray* found = nullptr;
        void field(std::string_view n, eng::ValueArray& v) override {
            if (n == want) found = &v;
        }
    } f;
    f.want = name;
    s.visit(f);
    return f.found;
}

class GameRun {
public:
    explicit GameRun(std::shared_ptr<eng::SaveStore> store = std::make_shared<eng::MemorySaveStore>(),
                     std::uint64_t seed = 1, std::shared_ptr<const eng::GameDefinition> def = realGame())
        : world(std::move(def), seed), store(std::move(store)) {
        world.setSaveStore(this->store);
        world.start();
    }

    GameState& state() { return gs(world); }
    const std::string& room() const { return world.roomName(); }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world.step();
    }

    // Steps until the room is `name`; the number of steps taken, or -1 when
    // it was not reached within maxSteps.
    int stepUntilRoom(std::string_view name, int maxSteps = 600) {
        for (int i = 0; i < maxSteps; ++i) {
            if (room() == name) return i;
            world.step();
        }
        return room() == name ? maxSteps : -1;
    }

    // Steps until no transition holds the lock.
    int stepUntilUnlocked(int maxSteps = 300) {
        for (int i = 0; i < maxSteps; ++i) {
            if (state().mensajes == 0) return i;
            world.step();
        }
        return -1;
    }

    // From a first start to the main menu with its opening transition over.
    void toMainMenu() {
        ASSERT_GE(stepUntilRoom("MENU_PRINCIPAL"), 0);
        ASSERT_GE(stepUntilUnlocked(), 0);
    }

    // Enters a room the way a room change does, at the end of one step.
    void enter(std::string_view name) {
        world.gotoRoom(name);
        world.step();
        ASSERT_EQ(room(), name);
    }

    // The screen position of an instance's box centre, through the view.
    template <class T>
    std::pair<double, double> centreOf() {
        T* t = world.find<T>();
        EXPECT_NE(t, nullptr) << "no instance in " << room();
        if (!t) return {-1000, -1000};
        return screenCentre(*t);
    }
    std::pair<double, double> screenCentre(const eng::Instance& i) const {
        const eng::Instance::Box b = i.bbox();
        double x = 0, y = 0;
        world.roomToOverlay((b.left + b.right) / 2, (b.top + b.bottom) / 2, x, y);
        return {x, y};
    }

    void pointer(eng::InputEventKind kind, double x, double y) {
        eng::InputEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        world.queueInput(e);
    }
    void key(eng::InputEventKind kind, eng::Key k) {
        eng::InputEvent e;
        e.kind = kind;
        e.key = k;
        world.queueInput(e);
    }

    // A press and release over T within one step, then that step.
    template <class T>
    void tap() {
        auto [x, y] = centreOf<T>();
        pointer(eng::InputEventKind::PointerMove, x, y);
        pointer(eng::InputEventKind::PointerDown, x, y);
        pointer(eng::InputEventKind::PointerUp, x, y);
        world.step();
    }

    // Requests of a kind (and number, when given) made since step `from`.
    int countRequests(eng::RequestKind kind, std::int64_t from = 0, double number = -1) const {
        int n = 0;
        for (const eng::Request& r : world.log()) {
            if (r.step >= from && r.kind == kind && (number < 0 || r.number == number)) ++n;
        }
        return n;
    }

    eng::World world;
    std::shared_ptr<eng::SaveStore> store;
};

}  // namespace game::testing
