// The effect of every level piece on the player: one row per piece, by its
// object number, as the player controller's collision handlers apply them.
// A row says what input it asks, how the piece is guarded and what it does,
// in order; every mode inherits the rows, and a mode that handles a piece
// itself registers its own handler for that type, which replaces the row.
#pragma once

#include "engine/instance.h"
#include "level/O_PLAYER_CONTROL.h"

namespace game {

class O_ACT;
class O_ORBE_01;

enum class PieceInput { Contact, Held };
// Act: acts only while `act` is 0, then `act` 1 and timer 0 at 30.
// TimerOnly: tests `act` but sets only timer 0, so it acts on every contact.
enum class PieceGuard { None, Act, TimerOnly };

// One contact of the player with a piece, and the effects rows are made of.
struct PieceHit {
    O_PLAYER_CONTROL& player;
    eng::Instance& piece;
    O_ACT* portal;           // the piece as a guarded portal or pad, else nullptr
    double gravity;          // `gravedad` when the contact began, for the sign rule
    bool cancelled = false;  // the effect found nothing to do: no re-arm

    void flash();              // the screen glow at view 0's corner
    void spark();              // the spawn spark at the player
    void ring();               // a ring at the orb
    void flame();              // the boost flame at the player, if none
    void up(double v);         // vertical speed v away from the ground
    void down(double v);       // v toward the ground
    void flipGravity();        // 1 becomes -1 and -1 becomes 1
    void size(double tamano);  // the player's size
    void removePiece();
};

struct PieceRow {
    int number;
    PieceInput input;
    PieceGuard guard;
    void (*effect)(PieceHit&);
};

// The row of an object number; nullptr for a piece without one.
const PieceRow* pieceRow(int objectNumber);

// Applies the row of `piece`'s object number for `player`; `act` is the
// piece's re-arm flag where it has one.
void applyPiece(O_PLAYER_CONTROL& player, eng::Instance& piece, double* act, O_ACT* portal);

// The player controller's collision handlers for every piece with a row.
void describePieceHandlers(eng::TypeBuilder<O_PLAYER_CONTROL>& t);

}  // namespace game
