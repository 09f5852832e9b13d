// A small level room built in code for the effect, view and pause tests: the
// effect types registered, a few stand-in sprites, and a world on a fixed seed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/game_object.h"
#include "core/registration.h"
#include "engine/game.h"
#include "engine/room.h"
#include "engine/world.h"

namespace fx {

// A stand-in sprite: frames of w by h with a centred origin and a full mask.
inline eng::SpriteInfo stubSprite(std::string name, int frames = 1, double w = 16, double h = 16) {
    eng::SpriteInfo s;
    s.name = std::move(name);
    s.frames = frames;
    s.width = w;
    s.height = h;
    s.xorigin = w / 2;
    s.yorigin = h / 2;
    s.hasMask = true;
    s.maskRight = w;
    s.maskBottom = h;
    return s;
}

// An instance of `type` placed at (x, y).
inline eng::PlacedInstance placed(std::string type, double x, double y) {
    eng::PlacedInstance p;
    p.type = std::move(type);
    p.x = x;
    p.y = y;
    return p;
}

// View 0 starting with its top-left corner at (x, y), unzoomed.
inline eng::RoomView viewAt(double x, double y) {
    eng::RoomView v;
    v.x = x;
    v.y = y;
    return v;
}

// Input events of pointer 0 and of the keyboard.
inline eng::InputEvent pointerEvent(eng::InputEventKind kind, double x, double y) {
    eng::InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}
inline eng::InputEvent keyEvent(eng::InputEventKind kind, eng::Key k) {
    eng::InputEvent e;
    e.kind = kind;
    e.key = k;
    return e;
}

class Level {
public:
    Level() : def_(std::make_shared<eng::GameDefinition>()) {
        def_->setState([] { return std::make_unique<game::GameState>(); });
        game::registerEffects(*def_);
        room.name = "FX_ROOM";
        room.width = 100000;
        room.height = 2000;
    }

    eng::GameDefinition& def() { return *def_; }

    // Starts the room; `setup` runs on the fresh globals before the room's
    // placed instances and creation code.
    eng::World& start(const std::function<void(game::GameState&)>& setup = {}) {
        def_->addRoom(room);
        def_->setRoomOrder({room.name});
        if (creation) def_->setCreationCode(room.name, creation);
        world_ = std::make_unique<eng::World>(def_, 12345);
        if (setup) setup(game::gs(*world_));
        world_->start(room.name);
        return *world_;
    }

    eng::World& world() { return *world_; }
    game::GameState& state() { return game::gs(*world_); }

    void steps(int n) {
        for (int i = 0; i < n; ++i) world_->step();
    }

    eng::RoomData room;
    eng::GameDefinition::CreationCode creation;

private:
    std::shared_ptr<eng::GameDefinition> def_;
    std::unique_ptr<eng::World> world_;
};

// Globals of a level in play: low detail off, the default colours.
inline void playing(game::GameState& s) {
    s.juego = 1;
    s.pobre = 0;
    s.dimension = 0;
    s.velocidad = 1;
    s.color[0] = 0;
    s.color[1] = 2;
    s.color[2] = 6;
    s.ya = 1;
    s.pause = 0;
}

}  // namespace fx
