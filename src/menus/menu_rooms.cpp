// What each menu room sets on entry. Placed objects were created before this
// runs, so a value they read at creation comes from the room left before.
#include "menus/menu_rooms.h"

#include "core/game_object.h"
#include "core/rooms.h"
#include "engine/game.h"

namespace game {

namespace {

// The level-run values every menu room puts back: rightward, slow, ground
// below, and the level colour theme.
void resetRun(GameState& s, int levelColour) {
    s.dimension = 0;
    s.velocidad = 0.25;
    s.gravedad = 1;
    s.color[0] = levelColour;
}

void resetGarageCursor(GameState& s) {
    s.selector = 1;
    s.iconosec = 0;
}

void mainMenu(eng::World& w) {
    GameState& s = gs(w);
    s.ya = 0;
    s.juego = 2;
    s.rooms = eng::Value(kMainMenu);
    resetRun(s, 0);
    s.nivel[1] = 1;
    resetGarageCursor(s);
    createRoomOpening(w, true);
}

void levelList(eng::World& w) {
    GameState& s = gs(w);
    s.ya = 0;
    s.fondoanimado = 0;
    s.juego = 1;
    resetRun(s, 6);
    createRoomOpening(w, true);
}

void gamesMenu(eng::World& w) {
    GameState& s = gs(w);
    s.rooms = eng::Value(kGamesMenu);
    resetRun(s, 6);
    s.nivel[1] = 1;
    s.fondoanimado = 1;
    createRoomOpening(w, true);
}

void vantorMenu(eng::World& w) {
    GameState& s = gs(w);
    s.rooms = eng::Value(kVantorMenu);
    resetRun(s, 6);
    s.nivel[1] = 1;
    createRoomOpening(w, true);
}

void garage(eng::World& w) {
    GameState& s = gs(w);
    s.ya = 0;
    resetRun(s, 6);
    s.nivel[1] = 1;
    resetGarageCursor(s);
    createRoomOpening(w, true);
}

// The secret menu and the vault start no menu music.
void secretRoom(GameState& s) {
    s.ya = 0;
    s.textkelo = eng::Value("...");
    resetRun(s, 6);
    s.nivel[1] = 1;
    resetGarageCursor(s);
}

void kalvorinMenu(eng::World& w) {
    secretRoom(gs(w));
    createRoomOpening(w, false);
}

void vault(eng::World& w) {
    GameState& s = gs(w);
    secretRoom(s);
    s.fondoanimado = 0;
    s.juego = 1;
    createRoomOpening(w, false);
}

// Reached from a level's end: the level track would play on under a hidden
// cursor, so the room silences everything and starts the menus' own.
void comingSoon(eng::World& w) {
    w.stopAllSounds();
    createRoomOpening(w, true);
}

}  // namespace

void registerMenuRooms(eng::GameDefinition& def) {
    def.setCreationCode(kMainMenu, mainMenu);
    def.setCreationCode(kLevelList, levelList);
    def.setCreationCode(kGamesMenu, gamesMenu);
    def.setCreationCode(kVantorMenu, vantorMenu);
    def.setCreationCode(kGarage, garage);
    def.setCreationCode(kKalvorinMenu, kalvorinMenu);
    def.setCreationCode(kVault, vault);
    def.setCreationCode(kComingSoon, comingSoon);
}

}  // namespace game
