// A long level room with a floor and its runner, set up by the real level room
// code: the level's own types around the effects, for tests that need the
// runner's spawn, culling and camera.
#pragma once

#include "effects/effects_fixture.h"
#include "level/level_rooms.h"

namespace fx {

inline Level runLevel() {
    Level lvl;
    game::registerCore(lvl.def());
    game::registerLevel(lvl.def());
    game::registerModes(lvl.def());
    game::registerIcons(lvl.def());
    for (const char* s : {"S_PAUSE", "S_PLAY", "S_MENU_VUELVE", "S_RESET", "S_PRACTICE"})
        lvl.def().addSprite(stubSprite(s, 1, 80, 80));
    lvl.def().addSprite(stubSprite("S_CUADRADO_BLANCO", 1, 32, 32));
    lvl.def().addSprite(stubSprite("S_MASCARA_JUGADOR", 1, 128, 128));
    eng::SpriteInfo block = stubSprite("S_BLOQUE_SOLIDO", 1, 64, 64);
    block.xorigin = block.yorigin = 0;
    lvl.def().addSprite(block);
    lvl.room.width = 60000;
    lvl.room.height = 4000;
    lvl.room.view = viewAt(0, 1700);
    lvl.room.view.borderX = 400;
    lvl.room.view.borderY = 250;
    lvl.room.instances.push_back(placed("object294", 200, 2000));
    // One floor along the whole room, just under the runner.
    eng::PlacedInstance floor = placed("O_BLOQUE_SOLIDO", 0, 2048);
    floor.xscale = lvl.room.width / 64;
    lvl.room.instances.push_back(floor);
    lvl.creation = [](eng::World& w) { game::setUpLevelRoom(w, {"FX_ROOM", game::LevelSet::Vantor, 1}); };
    return lvl;
}

// Globals as a restart finds them: the runner spawns in its creation, in the
// level play style the previous attempt left.
inline void restarted(game::GameState& s) {
    playing(s);
    s.ya = 1;
}

}  // namespace fx
