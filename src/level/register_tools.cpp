/*
 * Adds fourteen types to the game definition it is given: two developer aids, three practice types
 * and nine leftovers. registerLevel calls it last, so a type listed in both functions would be
 * added twice.
 */
#include "level/register_tools.h"

#include "level/dev/MOSTRAR_FPS_xd.h"
#include "level/dev/NEXT_XD.h"
#include "level/leftover/DOBLE_TAP_TECNOLOGI.h"
#include "level/leftover/EXIT_GAME.h"
#include "level/leftover/O_BARRA.h"
#include "level/leftover/O_FLIPS.h"
#include "level/leftover/O_PAREDES.h"
#include "level/leftover/colorkjefiuhdskfh.h"
#include "level/leftover/object305.h"
#include "level/leftover/object323.h"
#include "level/leftover/object328.h"
#include "level/practice/O_MUSICA_PRACTICA.h"
#include "level/practice/O_PRACTICE_SYSTEM.h"
#include "level/practice/O_QUITA_ORBE.h"

namespace game {

void registerLevelTools(eng::GameDefinition& def) {
    def.addType<MOSTRAR_FPS_xd>();
    def.addType<NEXT_XD>();
    // These two derive from PracticeButton, which gets no line here: only the concrete buttons are
    // registered.
    def.addType<O_PRACTICE_SYSTEM>();
    def.addType<O_QUITA_ORBE>();
    def.addType<O_MUSICA_PRACTICA>();
    // From here on come the types of level/leftover; each still needs its include above as long as
    // its line stays.
    def.addType<EXIT_GAME>();
    def.addType<colorkjefiuhdskfh>();
    def.addType<object323>();
    def.addType<O_FLIPS>();
    def.addType<object305>();
    def.addType<O_PAREDES>();
    def.addType<O_BARRA>();
    def.addType<object328>();
    def.addType<DOBLE_TAP_TECNOLOGI>();
}

}  // namespace game
