// Builds the whole game definition from every folder's registration.
#include <filesystem>

#include "core/registration.h"

namespace game {

std::shared_ptr<eng::GameDefinition> makeGameDefinition(const std::string& dataDir,
                                                        const std::string& assetDir) {
    auto def = std::make_shared<eng::GameDefinition>();
    def->loadSprites(assetDir + "/sprites/manifest.json");
    def->loadSounds(assetDir + "/sounds/manifest.json");
    registerCore(*def);
    registerMenus(*def);
    registerLevel(*def);
    registerModes(*def);
    registerIcons(*def);
    registerEffects(*def);
    registerGarage(*def);
    def->loadRooms(dataDir + "/rooms");
    def->validate();
    return def;
}

}  // namespace game
