// The real garage for tests: entered from the main menu as a player does,
// or its twin room holding the second slot set; releases at room points
// through the view, and what the step's picture drew.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_run.h"
#include "engine/draw_list.h"
#include "garage/garage_grid.h"

namespace game::testing {

inline constexpr const char* kTwinRoom = "GARAGE_TWIN";

// The real game with one more room: the garage with the second slot set in
// place of the first, and a selection frame of its own.
inline std::shared_ptr<const eng::GameDefinition> gameWithTwin() {
    static std::shared_ptr<const eng::GameDefinition> def = [] {
        auto d = makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
        eng::RoomData twin = *d->room("MENU_ICONOS_01");
        twin.name = kTwinRoom;
        for (eng::PlacedInstance& p : twin.instances)
            if (p.type.rfind("O_CUADRO_", 0) == 0) p.type += "_new";
        eng::PlacedInstance frame;
        frame.type = "O_SELECTOR_DE_ICONOS";
        frame.x = kSlotX[0];
        frame.y = kSlotY[0];
        twin.instances.push_back(frame);
        d->addRoom(twin);
        return std::shared_ptr<const eng::GameDefinition>(d);
    }();
    return def;
}

class GarageRun {
public:
    explicit GarageRun(std::shared_ptr<eng::SaveStore> store = std::make_shared<eng::MemorySaveStore>())
        : world(gameWithTwin(), 1), store(std::move(store)) {
        world.setSaveStore(this->store);
    }

    GameState& state() { return gs(world); }
    const std::string& room() const { return world.roomName(); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world.step();
    }

    // From the first room, through the main menu and `B_ICONOS`, to the
    // garage's first drawn frame; the opening transition still plays.
    void openGarage() {
        world.start();
        for (int i = 0; i < 900 && room() != "MENU_PRINCIPAL"; ++i) world.step();
        ASSERT_EQ(room(), "MENU_PRINCIPAL");
        for (int i = 0; i < 300 && !(state().mensajes == 0); ++i) world.step();
        tapType("B_ICONOS");
        for (int i = 0; i < 60 && room() != "MENU_ICONOS_01"; ++i) world.step();
        ASSERT_EQ(room(), "MENU_ICONOS_01");
        world.step();
    }

    // The twin room, started as the command line's --room does, then as the
    // garage room's entry would set it.
    void openTwin() {
        if (world.definition().directStartHook()) world.definition().directStartHook()(world);
        world.start(kTwinRoom);
        state().selector = 1;
        state().iconosec = 0;
        world.step();
    }

    void open(bool twin) {
        if (twin)
            openTwin();
        else
            openGarage();
    }

    // A press and release at a room point within one step, then that step.
    void tapRoom(double rx, double ry) {
        double ox = 0, oy = 0;
        world.roomToOverlay(rx, ry, ox, oy);
        for (eng::InputEventKind k :
             {eng::InputEventKind::PointerMove, eng::InputEventKind::PointerDown, eng::InputEventKind::PointerUp}) {
            eng::InputEvent e;
            e.kind = k;
            e.x = ox;
            e.y = oy;
            world.queueInput(e);
        }
        world.step();
    }

    eng::Instance* find(std::string_view type) { return world.find(eng::TypeRegistry::global().byName(type)); }

    // Taps the centre of the first instance of a type (by its box).
    void tapType(std::string_view type) {
        eng::Instance* i = find(type);
        ASSERT_NE(i, nullptr) << "no " << type << " in " << room();
        const eng::Instance::Box b = i->bbox();
        tapRoom((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    void tapSlot(int n, bool twin) {
        char name[24];
        std::snprintf(name, sizeof name, "O_CUADRO_%02d%s", n, twin ? "_new" : "");
        tapType(name);
    }

    // The room layer's commands of the last drawn step with this sprite.
    std::vector<eng::DrawCmd> drawn(std::string_view sprite) const {
        std::vector<eng::DrawCmd> out;
        const eng::SpriteId id = world.sprite(sprite);
        for (const eng::DrawCmd& c : world.drawList().room)
            if (c.kind == eng::DrawKind::Sprite && c.sprite == id) out.push_back(c);
        return out;
    }
    std::optional<eng::DrawCmd> drawnAt(std::string_view sprite, double x, double y) const {
        for (const eng::DrawCmd& c : drawn(sprite))
            if (c.x == x && c.y == y) return c;
        return std::nullopt;
    }

    eng::World world;
    std::shared_ptr<eng::SaveStore> store;
};

}  // namespace game::testing
