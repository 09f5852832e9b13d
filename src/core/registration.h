// Each game folder registers its object types, rooms' creation code and
// anything else it owns into the game definition through one function.
#pragma once

#include <memory>
#include <string>

#include "engine/game.h"

namespace game {

void registerCore(eng::GameDefinition& def);     // src/core: state, start-up, music
void registerMenus(eng::GameDefinition& def);    // src/menus
void registerLevel(eng::GameDefinition& def);    // src/level: runner, controller, pieces, pause, view
void registerModes(eng::GameDefinition& def);    // src/modes
void registerIcons(eng::GameDefinition& def);    // src/icons
void registerEffects(eng::GameDefinition& def);  // src/effects
void registerGarage(eng::GameDefinition& def);   // src/garage

// src/level: every *.lvl file of a folder, in name order, into the definition
// as rooms, with the level rooms' creation code; errors go to def.addError.
// Run after every folder has registered its types, which the legends name.
void loadLevels(eng::GameDefinition& def, const std::string& folder);

// The whole game: every folder registered, rooms and assets loaded, validated.
// dataDir holds rooms/ and levels/; assetDir holds sprites/, sounds/, fonts/.
std::shared_ptr<eng::GameDefinition> makeGameDefinition(const std::string& dataDir, const std::string& assetDir);

}  // namespace game
