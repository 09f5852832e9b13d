// The player controller: the abstract parent of every vehicle mode object.
// It gives a mode its size and drawn scale, the run speed of each step, death
// against a block just ahead, landing on blocks, death on hazards, the
// effect of the level pieces, the finish by leaving the room, the mirror fold
// and the developer keys. A mode overrides a handler wholly or inherits it.
#pragma once

#include <optional>

#include "core/game_object.h"

namespace game {

class O_ACT;
class O_BLOQUE_SOLIDO;
class O_PELIGRO_01;
class O_PELIGRO_02;
class O_QUITA_JUGADOR;
class O_CAMBIO_FONDO;
class O_PORTAL_GRAVEDAD_NORMAL;
class O_PORTAL_GRAVEDAD_INVERSA;
class O_PORTAL_IZQUIERDA;
class O_PORTAL_DERECHA;
class O_TELEPORT_ENTRADA;

// The mode codes of `play` and `telep`.
enum class ModeCode : int {
    Cube = 1,
    Ship = 2,
    Ufo = 3,
    Ball = 4,
    Wave = 5,
    Robot = 6,
    Spider = 7,
    Swing = 8,
    Beat = 9,
    Rei = 10,
    Voider = 11,
    Meteor = 12,
    Star = 13,
    Dragon = 14,
};

// The flight state `modo`[0].
enum class Flight : int { None = 0, Rising = 1, Straight = 2 };

class O_PLAYER_CONTROL : public GameObject<O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<O_PLAYER_CONTROL>& t);

    void onCreate() override;
    void onDestroy() override;
    void onAlarm(int n) override;
    void onKeyReleased(eng::Key k) override;
    void onOutsideRoom() override;
    void onEndStep() override;
    void onDrawBegin() override;

    // Collision handlers; a mode that has its own version overrides these.
    virtual void onBlock(O_BLOQUE_SOLIDO& block);
    void onHazard01(O_PELIGRO_01&) { die(); }
    void onHazard02(O_PELIGRO_02&) { die(); }
    void onRemover(O_QUITA_JUGADOR&);
    void onBackgroundTrigger(O_CAMBIO_FONDO& trigger);
    virtual void onGravityNormal(O_PORTAL_GRAVEDAD_NORMAL& portal);
    virtual void onGravityInverse(O_PORTAL_GRAVEDAD_INVERSA& portal);
    virtual void onLeftPortal(O_PORTAL_IZQUIERDA& portal);
    virtual void onRightPortal(O_PORTAL_DERECHA& portal);
    virtual void onTeleport(O_TELEPORT_ENTRADA&) {}
    // The row of a level piece's table (level/level_pieces.h).
    template <class Piece>
    void onPiece(Piece& piece);

    // The player is removed (its removal handler runs at once) and the death
    // object appears where it stood.
    void die();
    // True when the mask moved d px ahead in the run direction meets a block.
    bool blockAhead(double d) const;
    // Drawn scale from the size by the mask scale table; other sizes keep it.
    void applyMaskScale();
    // A mode portal: `play` becomes code, the portal re-arms, the target mode
    // is made where the player stands (its create runs at once), the wave
    // trail goes and this mode removes itself (its removal handler runs last).
    // With the ground near, the new mode keeps this one's ground edge, so a
    // mode made where one rests does not stand in the floor.
    void changeMode(O_ACT& portal, eng::TypeId target, ModeCode code);
    // A size piece: the new size, which the scale follows at the end step. A
    // mode that would grow into its ground rises by what it grows.
    void resize(double size);
    // The ground side's edge of the mask when a solid lies within d px of it
    // (at least 1) toward the ground of `gravedad`.
    std::optional<double> groundEdgeWithin(double d) const;

    double tamano = kNormalSize;

    static constexpr double kNormalSize = 0.5;
};

// Own scale of a mode's mask by its size: 0.25, 0.5, 0.75, 1 give 0.22, 0.45,
// 0.7, 0.95; nothing for another size.
bool maskScaleFor(double size, double& scale);
// The sizes a scale can follow; another size leaves the scale as it was.
bool isKnownSize(double size);

}  // namespace game
