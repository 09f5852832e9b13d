// Builds the whole game definition from every folder's registration.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/registration.h"

namespace game {

namespace {

// data/room_order.json: {"rooms": ["Valores", "N_CAARGA", ...]}. The first
// room is where the game starts; "next room" follows this list.
std::vector<std::string> readRoomOrder(const std::string& path) {
    std::vector<std::string> order;
    std::ifstream in(path);
    if (!in) return order;
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object() || !j.contains("rooms") || !j["rooms"].is_array()) return order;
    for (const auto& r : j["rooms"]) {
        if (r.is_string()) order.push_back(r.get<std::string>());
    }
    return order;
}

}  // namespace

std::shared_ptr<eng::GameDefinition> makeGameDefinition(const std::string& dataDir, const std::string& assetDir) {
    auto def = std::make_shared<eng::GameDefinition>();
    def->loadSprites(assetDir + "/sprites/manifest.json");
    def->loadSounds(assetDir + "/sounds/manifest.json");
    def->loadFonts(assetDir + "/fonts/manifest.json");
    registerCore(*def);
    registerMenus(*def);
    registerLevel(*def);
    registerModes(*def);
    registerIcons(*def);
    registerEffects(*def);
    registerGarage(*def);
    loadLevels(*def, dataDir + "/levels");
    def->loadRooms(dataDir + "/rooms");
    def->loadPaths(dataDir + "/paths");
    def->setRoomOrder(readRoomOrder(dataDir + "/room_order.json"));
    def->validate();
    def->releaseRebuildableRooms();
    return def;
}

}  // namespace game
