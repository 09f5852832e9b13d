// Registers the core's object types, the game state and the creation code of
// the first room and the loading room.
#include "core/BARRA_LOADING.h"
#include "core/Carga_Especial.h"
#include "core/OPEN.h"
#include "core/O_CARGA_XD.h"
#include "core/O_INICIO.h"
#include "core/O_MUSICA_KALVORIN.h"
#include "core/O_MUSICA_MENUS.h"
#include "core/O_MUSICA_NEMBRA.h"
#include "core/O_MUSICA_QX.h"
#include "core/O_MUSICA_VAOULT.h"
#include "core/O_MUSICA_ZQ.h"
#include "core/defaults.h"
#include "core/object333.h"
#include "core/object380.h"
#include "core/object383.h"
#include "core/quit.h"
#include "core/registration.h"
#include "core/rooms.h"
#include "core/settings.h"

namespace game {

namespace {

void valoresCode(eng::World& w) { assignFirstRoomDefaults(gs(w)); }

// Overwrites whatever these globals held before the room was entered, so the garage cursors return
// to tab 1 and icon page 0.
void loadingRoomCode(eng::World& w) {
    GameState& s = gs(w);
    s.rooms = eng::Value(kLoadingRoom);
    s.dimension = 0;
    // Code 0.25 is 5 pixels per step in kSpeedTable; with dimension 0 signedRunSpeed gives +5,
    // rightward.
    s.velocidad = 0.25;
    s.gravedad = 1;
    s.color[0] = 0;
    s.iconosec = 0;
    s.nivel[1] = 1;
    s.selector = 1;
    createRoomOpening(w, true);
}

}  // namespace

// Must run before loadLevels, as makeGameDefinition does, because level legends name registered
// types.
void registerCore(eng::GameDefinition& def) {
    settings();  // read the environment once, before any step
    // A factory, so each call gives a new GameState with its fields still unset.
    def.setState([] { return std::make_unique<GameState>(); });

    def.addType<O_INICIO>();
    def.addType<object333>();
    def.addType<BARRA_LOADING>();
    def.addType<OPEN>();
    def.addType<Carga_Especial>();
    def.addType<O_CARGA_XD>();
    def.addType<O_MUSICA_MENUS>();
    def.addType<O_MUSICA_VAOULT>();
    def.addType<O_MUSICA_KALVORIN>();
    def.addType<O_MUSICA_QX>();
    def.addType<O_MUSICA_ZQ>();
    def.addType<O_MUSICA_NEMBRA>();
    def.addType<object380>();
    def.addType<object383>();

    def.setCreationCode(kFirstRoom, valoresCode);
    def.setCreationCode(kLoadingRoom, loadingRoomCode);
    def.setQuitHook(saveBeforeQuit);
    // A direct start bypasses the first room, so this hook assigns what valoresCode and O_INICIO's
    // animation end would have set.
    def.setDirectStartHook(prepareDirectStart);
}

}  // namespace game
