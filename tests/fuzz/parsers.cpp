#include "parsers.h"

#include <memory>
#include <string>

#include "core/O_INICIO.h"
#include "core/registration.h"
#include "engine/save.h"
#include "engine/world.h"
#include "level/level_file.h"
#include "platform/ad_service.h"
#include "platform/input_script.h"
#include "platform/script_player.h"

namespace fuzz {

namespace {

// The game's state and types, and one empty room to load into. Built once:
// the type registry is global, and a fuzzer runs millions of inputs.
const std::shared_ptr<eng::GameDefinition>& game() {
    static const std::shared_ptr<eng::GameDefinition> def = [] {
        auto d = std::make_shared<eng::GameDefinition>();
        game::registerCore(*d);
        game::registerMenus(*d);
        game::registerLevel(*d);
        game::registerModes(*d);
        game::registerIcons(*d);
        game::registerEffects(*d);
        game::registerGarage(*d);
        eng::RoomData room;
        room.name = "FUZZ_EMPTY";
        d->addRoom(std::move(room));
        return d;
    }();
    return def;
}

}  // namespace

void slot(std::string_view data) {
    auto store = std::make_shared<eng::MemorySaveStore>();
    store->slots[game::kSaveSlot] = std::string(data);
    eng::World world(game(), 1);
    world.setSaveStore(store);
    world.start("FUZZ_EMPTY");
    world.loadState(game::kSaveSlot);
    world.step();
    world.saveState(game::kSaveSlot);  // whatever was loaded must save again
}

void roomFile(std::string_view data) {
    eng::GameDefinition def;
    def.loadRoomText(data, "fuzz.json");
}

void levelFile(std::string_view data) {
    game();  // the level's types, by name
    game::parseLevel(data, "fuzz.lvl");
}

void inputScript(std::string_view data) {
    game();  // a tap names an object type
    platform::ScriptParseResult parsed = platform::parseInputScript(data);
    if (parsed.error.empty()) platform::ScriptPlayer(std::move(parsed.events)).check();
}

void settings(std::string_view data) { platform::AdService::unitIdFromSettings(data); }

}  // namespace fuzz
