/*
 * Turns a touch between the player and a level piece into that piece's effect.
 * describePieceHandlers registers one onPiece handler per piece type; the handler reduces the
 * typed piece to a plain instance with optional flag and portal pointers and passes them to
 * applyPiece. That finds the row by object number, tests the touch input and the guard, runs the
 * effect on a PieceHit, and only then arms the piece. Effects write to the shared game state and
 * the player, and speeds take their sign from the gravity read before the effect starts.
 */
#include "level/level_pieces.h"

#include <array>

#include "effects/O_FLAMITA_XD.h"
#include "effects/O_ONDA.h"
#include "effects/O_ORBE_01.h"
#include "effects/O_RAYITO_XD.h"
#include "effects/O_RESPLANDOR_XD.h"
#include "level/O_ACT.h"
#include "level/O_ANGULO_025.h"
#include "level/O_ANGULO_090.h"
#include "level/O_ANGULO_135.h"
#include "level/O_ANGULO_180.h"
#include "level/O_ANGULO_225.h"
#include "level/O_ANGULO_270.h"
#include "level/O_ANGULO_315.h"
#include "level/O_ANGULO_360.h"
#include "level/O_CAMBIO_COLOR_01.h"
#include "level/O_CAMBIO_COLOR_02.h"
#include "level/O_CAMBIO_COLOR_03.h"
#include "level/O_CAMBIO_COLOR_04.h"
#include "level/O_CAMBIO_COLOR_05.h"
#include "level/O_CAMBIO_COLOR_06.h"
#include "level/O_CAMBIO_COLOR_07.h"
#include "level/O_CAMBIO_COLOR_08.h"
#include "level/O_CAMBIO_COLOR_09.h"
#include "level/O_CAMBIO_COLOR_10.h"
#include "level/O_CAMBIO_COLOR_11.h"
#include "level/O_CAMBIO_COLOR_12.h"
#include "level/O_GIRO_MAS.h"
#include "level/O_GIRO_MENOS.h"
#include "level/O_GIRO_PARAR.h"
#include "level/O_ORBE_AMARILLO.h"
#include "level/O_ORBE_AMARILLO_DERECHA.h"
#include "level/O_ORBE_AMARILLO_IZQUIERDA.h"
#include "level/O_ORBE_CIAN.h"
#include "level/O_ORBE_NARANJA.h"
#include "level/O_ORBE_NEGRO.h"
#include "level/O_ORBE_ROSA.h"
#include "level/O_ORBE_ROSA_DERECHA.h"
#include "level/O_ORBE_ROSA_IZQUIERDA.h"
#include "level/O_ORBE_VERDE.h"
#include "level/O_ORBE_VERDE_SALTO.h"
#include "level/O_ORBE_VUELO_DIAGONAL.h"
#include "level/O_ORBE_VUELO_RECTO.h"
#include "level/O_PORTAL_BEAT.h"
#include "level/O_PORTAL_BOLA.h"
#include "level/O_PORTAL_CUBO.h"
#include "level/O_PORTAL_DRAGON.h"
#include "level/O_PORTAL_ESPEJO.h"
#include "level/O_PORTAL_ESTRELLA.h"
#include "level/O_PORTAL_METEOR.h"
#include "level/O_PORTAL_NAVE.h"
#include "level/O_PORTAL_REI.h"
#include "level/O_PORTAL_ROBOT.h"
#include "level/O_PORTAL_SIN_ESPEJO.h"
#include "level/O_PORTAL_SPIDER.h"
#include "level/O_PORTAL_SWING.h"
#include "level/O_PORTAL_TAMANO_GRANDE.h"
#include "level/O_PORTAL_TAMANO_MINI.h"
#include "level/O_PORTAL_TAMANO_NORMAL.h"
#include "level/O_PORTAL_UFO.h"
#include "level/O_PORTAL_VELOCIDAD_1.h"
#include "level/O_PORTAL_VELOCIDAD_2.h"
#include "level/O_PORTAL_VELOCIDAD_3.h"
#include "level/O_PORTAL_VELOCIDAD_4.h"
#include "level/O_PORTAL_VELOCIDAD_5.h"
#include "level/O_PORTAL_VELOCIDAD_6.h"
#include "level/O_PORTAL_VELOCIDAD_7.h"
#include "level/O_PORTAL_VOIDER.h"
#include "level/O_PORTAL_WAVE.h"
#include "level/O_TRAMPOLIN_ABAJO.h"
#include "level/O_TRAMPOLIN_ALTO.h"
#include "level/O_TRAMPOLIN_ARRIBA.h"
#include "level/O_TRAMPOLIN_BAJO.h"
#include "level/O_TRAMPOLIN_DERECHA.h"
#include "level/O_TRAMPOLIN_GRAVEDAD.h"
#include "level/O_TRAMPOLIN_GRAVEDAD_FUERTE.h"
#include "level/O_TRAMPOLIN_IZQUIERDA.h"
#include "level/O_TRAMPOLIN_MEDIO.h"
#include "level/O_ZOOM_CERCA.h"
#include "level/O_ZOOM_LEJOS.h"
#include "level/O_ZOOM_MUY_LEJOS.h"
#include "level/O_ZOOM_NORMAL.h"
#include "level/level_theme.h"
#include "level/mode_table.h"
#include "level/touch_tests.h"

namespace game {

namespace {

using In = PieceInput;
using Guard = PieceGuard;

// Gives the shared state by reference, so what a row writes through it outlives the PieceHit.
GameState& st(PieceHit& h) { return gs(h.player); }
void flight(PieceHit& h, Flight f) { st(h).modo[0] = static_cast<int>(f); }
// The gravity and gravity-dive orbs turn the drawn angle over.
void mirrorAngle(PieceHit& h) { st(h).xang = 180 - st(h).xang.real(); }
// Differs from mirrorAngle: 30 becomes -30 here and 150 there. Either one, applied twice, gives
// the first angle back.
void negateAngle(PieceHit& h) { st(h).xang = -st(h).xang.real(); }
// Clears the `rotacion` that rows 95 and 96 set to -1 or 1, so a fixed angle replaces it instead
// of standing beside it. The angle is stored as given: row 94 stores 360, not 0.
void viewAngle(PieceHit& h, double a) {
    st(h).rotacion = 0;
    st(h).angle = a;
}
// Stores the row's number unchanged; it is a double because rows 101 and 102 pass 0.25 and 0.5.
void speed(PieceHit& h, double code) {
    st(h).velocidad = code;
    h.flash();
}
// The zoom rows have no guard, so destroying the piece is what ends its effect. applyPiece leaves
// an unguarded piece alone after the effect, which keeps the removal here valid.
void zoom(PieceHit& h, int code) {
    h.removePiece();
    st(h).zoom = code;
}

// A mode portal, through the mode table. A mode not built yet is never made:
// the portal does nothing (and the level check refuses to place it).
void modeChange(PieceHit& h) {
    // All the mode portals share this function, so the mode is looked up by the piece's type name
    // and not by its row.
    const ModeRow* row = modeRowOfPortal(eng::TypeRegistry::global().info(h.piece.type()).name);
    // A portal missing from the mode table and a mode without a type both end as kNoType, so one
    // test below covers the two.
    const eng::TypeId target = row ? modeType(*row) : eng::kNoType;
    if (target == eng::kNoType || !h.portal) {
        // Tells applyPiece to leave `act` and the timer as they were, so a portal that did nothing
        // is not marked as used.
        h.cancelled = true;
        return;
    }
    h.player.changeMode(*h.portal, target, row->code);
}

// The colour number is a template argument because PieceRow holds a plain function pointer, which
// cannot carry a value of its own. Rows 60 to 71 pass 1 to 12, the object number less 59.
template <int C>
void colourTrigger(PieceHit& h) {
    applyColourTrigger(h.player.world(), h.piece, C);
}

// Every portal, orb, pad and trigger in one table, by object number.
const PieceRow kRows[] = {
    {10, In::Contact, Guard::Act, modeChange},
    {11, In::Contact, Guard::Act, modeChange},
    {12, In::Contact, Guard::Act, modeChange},
    {13, In::Contact, Guard::Act, modeChange},
    {14, In::Contact, Guard::Act, modeChange},
    {15, In::Contact, Guard::Act, modeChange},
    {16, In::Contact, Guard::Act, modeChange},
    {17, In::Contact, Guard::Act, modeChange},
    {18, In::Contact, Guard::Act, modeChange},
    {19, In::Contact, Guard::Act, modeChange},
    {20, In::Contact, Guard::Act, modeChange},
    {21, In::Contact, Guard::Act, modeChange},
    {22, In::Contact, Guard::Act, modeChange},
    {23, In::Contact, Guard::Act, modeChange},
    {60, In::Contact, Guard::None, colourTrigger<1>},
    {61, In::Contact, Guard::None, colourTrigger<2>},
    {62, In::Contact, Guard::None, colourTrigger<3>},
    {63, In::Contact, Guard::None, colourTrigger<4>},
    {64, In::Contact, Guard::None, colourTrigger<5>},
    {65, In::Contact, Guard::None, colourTrigger<6>},
    {66, In::Contact, Guard::None, colourTrigger<7>},
    {67, In::Contact, Guard::None, colourTrigger<8>},
    {68, In::Contact, Guard::None, colourTrigger<9>},
    {69, In::Contact, Guard::None, colourTrigger<10>},
    {70, In::Contact, Guard::None, colourTrigger<11>},
    {71, In::Contact, Guard::None, colourTrigger<12>},
    {74, In::Contact, Guard::Act,
     [](PieceHit& h) {
         // Resizing comes first, so the spark is placed at the position the player has after the
         // change.
         h.size(0.5);
         h.spark();
         h.flash();
     }},
    {75, In::Contact, Guard::Act,
     [](PieceHit& h) {
         h.size(0.25);
         h.spark();
         h.flash();
     }},
    {76, In::Contact, Guard::Act,
     [](PieceHit& h) {
         h.size(0.75);
         h.spark();
         h.flash();
     }},
    {77, In::Contact, Guard::None, [](PieceHit& h) { zoom(h, 3); }},
    {78, In::Contact, Guard::None, [](PieceHit& h) { zoom(h, 1); }},
    {79, In::Contact, Guard::None, [](PieceHit& h) { zoom(h, 2); }},
    {80, In::Contact, Guard::None, [](PieceHit& h) { zoom(h, 4); }},
    {83, In::Contact, Guard::Act, [](PieceHit& h) { st(h).flip = 1; }},
    {84, In::Contact, Guard::Act, [](PieceHit& h) { st(h).flip = 0; }},
    {87, In::Contact, Guard::Act, [](PieceHit& h) { viewAngle(h, 25); }},
    {88, In::Contact, Guard::Act, [](PieceHit& h) { viewAngle(h, 90); }},
    {89, In::Contact, Guard::Act, [](PieceHit& h) { viewAngle(h, 135); }},
    {90, In::Contact, Guard::Act, [](PieceHit& h) { viewAngle(h, 180); }},
    {91, In::Contact, Guard::Act, [](PieceHit& h) { viewAngle(h, 225); }},
    {92, In::Contact, Guard::Act, [](PieceHit& h) { viewAngle(h, 270); }},
    {93, In::Contact, Guard::Act, [](PieceHit& h) { viewAngle(h, 315); }},
    {94, In::Contact, Guard::Act, [](PieceHit& h) { viewAngle(h, 360); }},
    {95, In::Contact, Guard::Act, [](PieceHit& h) { st(h).rotacion = -1; }},
    {96, In::Contact, Guard::Act, [](PieceHit& h) { st(h).rotacion = 1; }},
    {97, In::Contact, Guard::Act, [](PieceHit& h) { st(h).rotacion = 0; }},
    {101, In::Contact, Guard::Act, [](PieceHit& h) { speed(h, 0.25); }},
    {102, In::Contact, Guard::Act, [](PieceHit& h) { speed(h, 0.5); }},
    {103, In::Contact, Guard::Act, [](PieceHit& h) { speed(h, 1); }},
    {104, In::Contact, Guard::Act, [](PieceHit& h) { speed(h, 2); }},
    {105, In::Contact, Guard::Act, [](PieceHit& h) { speed(h, 3); }},
    {106, In::Contact, Guard::Act, [](PieceHit& h) { speed(h, 4); }},
    {107, In::Contact, Guard::Act, [](PieceHit& h) { speed(h, 5); }},
    {108, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         h.up(14);
         h.ring();
     }},
    {109, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         h.up(10);
         h.ring();
     }},
    {110, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         h.up(23);
         h.ring();
     }},
    {111, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         // `up` works from the gravity held in the PieceHit, not the live one. With gravity 1 the
         // vertical speed becomes -3 and `gravedad` then -1, so the small push leads toward the
         // new ground.
         mirrorAngle(h);
         h.up(3);
         h.flipGravity();
         h.ring();
     }},
    {112, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         mirrorAngle(h);
         // Toward the old ground, thus away from the new one once gravity flips: with gravity 1
         // the speed is 15 and `gravedad` ends at -1.
         h.down(15);
         h.flipGravity();
         h.ring();
     }},
    {113, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         h.down(25);
         h.ring();
     }},
    {114, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         h.up(25);
         h.ring();
         h.flipGravity();
     }},
    {115, In::Held, Guard::None,
     [](PieceHit& h) {
         // Without a guard this runs again on each held contact step. Each run makes another ring,
         // while `flame` makes none if one exists.
         flight(h, Flight::Rising);
         h.ring();
         h.flame();
     }},
    {116, In::Held, Guard::None,
     [](PieceHit& h) {
         flight(h, Flight::Straight);
         h.ring();
         h.flame();
     }},
    {117, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         h.up(21);
         h.ring();
         st(h).dimension = 1;
     }},
    {118, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         h.up(21);
         h.ring();
         st(h).dimension = 0;
     }},
    {119, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         // Same speed size as rows 117 and 118 but the opposite sign, since gravity flips as well:
         // at gravity 1 those give -21 and this gives 21.
         h.down(21);
         h.ring();
         h.flipGravity();
         st(h).dimension = 1;
     }},
    {120, In::Held, Guard::Act,
     [](PieceHit& h) {
         h.flash();
         h.down(21);
         h.ring();
         h.flipGravity();
         st(h).dimension = 0;
     }},
    {121, In::Contact, Guard::TimerOnly,
     [](PieceHit& h) {
         // TimerOnly leaves `act` alone, so a longer contact repeats the row. Each pass hands over
         // the same speed and does not add to the last, but it does create another glow.
         h.flash();
         h.up(23);
     }},
    {122, In::Contact, Guard::TimerOnly,
     [](PieceHit& h) {
         h.flash();
         h.up(15);
     }},
    {123, In::Contact, Guard::TimerOnly,
     [](PieceHit& h) {
         h.flash();
         h.up(30);
     }},
    {124, In::Contact, Guard::Act,
     [](PieceHit& h) {
         // The gravity pads negate the angle, where the gravity orbs in rows 111 and 112 take it
         // from 180.
         negateAngle(h);
         h.flash();
         h.up(3);
         h.flipGravity();
     }},
    // Arms itself like 124: acting on every contact step, an even number of
    // steps would cancel its own flip.
    {125, In::Contact, Guard::Act,
     [](PieceHit& h) {
         negateAngle(h);
         h.flash();
         h.up(20);
         h.flipGravity();
     }},
    {126, In::Contact, Guard::None,
     [](PieceHit& h) {
         // Neither guard nor glow: on each contact step the angle returns to 0 and the same speed
         // is given again.
         st(h).xang = 0;
         h.up(25);
     }},
    {127, In::Contact, Guard::None,
     [](PieceHit& h) {
         st(h).xang = 0;
         h.down(25);
     }},
    {128, In::Contact, Guard::TimerOnly,
     [](PieceHit& h) {
         h.flash();
         st(h).dimension = 1, h.up(25);
     }},
    {129, In::Contact, Guard::TimerOnly,
     [](PieceHit& h) {
         h.flash();
         st(h).dimension = 0;
         h.up(25);
     }},
};

// Expands to one `collision` call per listed type, in list order. The body of onPiece may follow
// later in the file because the pack is first filled in by describePieceHandlers.
template <class... Pieces>
void collideWith(eng::TypeBuilder<O_PLAYER_CONTROL>& t) {
    (t.collision(&O_PLAYER_CONTROL::onPiece<Pieces>), ...);
}

}  // namespace

// The last place where the piece's own type is known. The base class tests need that type to be
// complete, which is why the header of every listed piece is included above. The template body
// lives in this file, so new piece types have to be registered here too.
template <class Piece>
void O_PLAYER_CONTROL::onPiece(Piece& piece) {
    double* act = nullptr;
    O_ACT* portal = nullptr;
    // Settled at compile time, so `piece.act` is only named for types that have it. An O_ACT gives
    // both pointers, an O_ORBE_01 only the flag, and a piece of neither kind leaves both null.
    if constexpr (std::is_base_of_v<O_ACT, Piece>) {
        act = &piece.act;
        portal = &piece;
    } else if constexpr (std::is_base_of_v<O_ORBE_01, Piece>) {
        act = &piece.act;
    }
    applyPiece(*this, piece, act, portal);
}

// Makes a new glow on every call, with no test for one already on screen.
void PieceHit::flash() {
    eng::World& w = player.world();
    w.create<O_RESPLANDOR_XD>(w.view().x, w.view().y);
}
void PieceHit::spark() { player.world().create<O_RAYITO_XD>(player.x, player.y); }
void PieceHit::ring() { player.world().create<O_ONDA>(piece.x, piece.y); }
void PieceHit::flame() {
    eng::World& w = player.world();
    // The test keeps the unguarded flight orbs, rows 115 and 116, from adding a flame on every
    // held step.
    if (!w.exists<O_FLAMITA_XD>()) w.create<O_FLAMITA_XD>(player.x, player.y);
}
void PieceHit::up(double v) {
    // With gravity 1, up(14) sets -14; with gravity -1 it sets 14. For other values, such as the 0
    // applyPiece passes when gravity is not a real number, neither test holds and the speed stays
    // as it was.
    if (eng::realEquals(gravity, 1)) player.setVspeed(-v);
    if (eng::realEquals(gravity, -1)) player.setVspeed(v);
}
// Reuses the sign rule of `up`: at gravity 1, down(15) becomes up(-15) and sets 15.
void PieceHit::down(double v) { up(-v); }
void PieceHit::flipGravity() {
    GameState& s = gs(player);
    // The second test must stay an `else`: as two separate tests, 1 would become -1 and at once 1
    // again. Values other than 1 and -1 are left alone. The PieceHit's own `gravity` does not
    // change, so later up and down calls in the same row keep the old direction.
    if (s.gravedad == 1)
        s.gravedad = -1;
    else if (s.gravedad == -1)
        s.gravedad = 1;
}
void PieceHit::size(double t) { player.resize(t); }
void PieceHit::removePiece() { player.world().destroy(piece); }

// A scan from the top, so the table needs no order, but of two rows with the same number only the
// first would be found. The pointer leads into a static table and stays valid.
const PieceRow* pieceRow(int objectNumber) {
    for (const PieceRow& r : kRows) {
        if (r.number == objectNumber) return &r;
    }
    return nullptr;
}

void applyPiece(O_PLAYER_CONTROL& player, eng::Instance& piece, double* act, O_ACT* portal) {
    const PieceRow* row = pieceRow(eng::TypeRegistry::global().info(piece.type()).number);
    if (!row) return;
    eng::World& w = player.world();
    // Tested before the guard and before anything is written, so touching an orb without holding
    // leaves it ready for a press later in the same contact.
    if (row->input == PieceInput::Held && !touchHeldEither(w)) return;
    // A row that asks for a guard still runs as unguarded when the piece has no flag: no test, no
    // flag and no timer.
    const bool guarded = row->guard != PieceGuard::None && act;
    // Holds for TimerOnly too: such a row never sets the flag, but a flag set elsewhere blocks it.
    if (guarded && *act != 0) return;
    // Gravity is read once here, before the effect can flip it, so the steps of a row agree on
    // which way is up.
    PieceHit hit{player, piece, portal, gs(w).gravedad[0].isReal() ? gs(w).gravedad[0].real() : 0};
    // From here on only the piece, its flag and the PieceHit are used, not the player, which a
    // mode portal's effect may have changed.
    row->effect(hit);
    // Has to come before the timer is written: a zoom row has destroyed its piece by now. A
    // cancelled effect leaves here too, with the piece unarmed.
    if (!guarded || hit.cancelled) return;
    // Comes after the effect, because only then is it known whether the effect was cancelled.
    if (row->guard == PieceGuard::Act) *act = 1;
    // Set for both guards. A TimerOnly piece starts its timer afresh on each contact step, while
    // an Act piece sets it once, since its flag stops the next pass.
    piece.alarm[O_ACT::kRearmTimer] = O_ACT::kRearmSteps;
}

// The list and kRows must be kept in step: a row whose type is not listed here gets no handler
// from this function, and a listed type without a row does nothing when touched. A new piece needs
// its header, its row and its entry here.
void describePieceHandlers(eng::TypeBuilder<O_PLAYER_CONTROL>& t) {
    collideWith<O_PORTAL_CUBO, O_PORTAL_NAVE, O_PORTAL_UFO, O_PORTAL_BOLA, O_PORTAL_WAVE, O_PORTAL_ROBOT,
                O_PORTAL_SPIDER, O_PORTAL_SWING, O_PORTAL_VOIDER, O_PORTAL_BEAT, O_PORTAL_REI, O_PORTAL_METEOR,
                O_PORTAL_ESTRELLA, O_PORTAL_DRAGON, O_PORTAL_TAMANO_NORMAL, O_PORTAL_TAMANO_MINI,
                O_PORTAL_TAMANO_GRANDE, O_ZOOM_CERCA, O_ZOOM_NORMAL, O_ZOOM_LEJOS, O_ZOOM_MUY_LEJOS, O_PORTAL_ESPEJO,
                O_PORTAL_SIN_ESPEJO, O_ANGULO_025, O_ANGULO_090, O_ANGULO_135, O_ANGULO_180, O_ANGULO_225, O_ANGULO_270,
                O_ANGULO_315, O_ANGULO_360, O_GIRO_MENOS, O_GIRO_MAS, O_GIRO_PARAR, O_PORTAL_VELOCIDAD_1,
                O_PORTAL_VELOCIDAD_2, O_PORTAL_VELOCIDAD_3, O_PORTAL_VELOCIDAD_4, O_PORTAL_VELOCIDAD_5,
                O_PORTAL_VELOCIDAD_6, O_PORTAL_VELOCIDAD_7, O_ORBE_AMARILLO, O_ORBE_ROSA, O_ORBE_NARANJA, O_ORBE_CIAN,
                O_ORBE_VERDE, O_ORBE_NEGRO, O_ORBE_VERDE_SALTO, O_ORBE_VUELO_DIAGONAL, O_ORBE_VUELO_RECTO,
                O_ORBE_AMARILLO_IZQUIERDA, O_ORBE_AMARILLO_DERECHA, O_ORBE_ROSA_IZQUIERDA, O_ORBE_ROSA_DERECHA,
                O_TRAMPOLIN_MEDIO, O_TRAMPOLIN_BAJO, O_TRAMPOLIN_ALTO, O_TRAMPOLIN_GRAVEDAD,
                O_TRAMPOLIN_GRAVEDAD_FUERTE, O_TRAMPOLIN_ARRIBA, O_TRAMPOLIN_ABAJO, O_TRAMPOLIN_IZQUIERDA,
                O_TRAMPOLIN_DERECHA, O_CAMBIO_COLOR_01, O_CAMBIO_COLOR_02, O_CAMBIO_COLOR_03, O_CAMBIO_COLOR_04,
                O_CAMBIO_COLOR_05, O_CAMBIO_COLOR_06, O_CAMBIO_COLOR_07, O_CAMBIO_COLOR_08, O_CAMBIO_COLOR_09,
                O_CAMBIO_COLOR_10, O_CAMBIO_COLOR_11, O_CAMBIO_COLOR_12>(t);
}

}  // namespace game
