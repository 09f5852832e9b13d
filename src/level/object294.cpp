/*
 * Drives a level from its ya[0] state: while that is 0 the runner silences the music and waits for
 * its alarm, and once it is 1 the level's objects are spawned and the runner moves. onCreate picks
 * between the two, and both ways lead to spawn(). Each running step then scatters view squares,
 * culls, copies the player's height and sets the speed, in that order.
 */
#include "level/object294.h"

#include "core/O_MUSICA_KALVORIN.h"
#include "core/named_types.h"
#include "core/sound_numbers.h"
#include "effects/ViewSquare.h"
#include "level/CONTROL_ROOM.h"
#include "level/O_BARRA_UNI.h"
#include "level/O_VIEW_1.h"

namespace game {

namespace {

enum class Spawn : int { Waiting = 0, Running = 1 };
enum class PlayStyle : int { Level = 1, Vertical = 2, ThreeD = 3 };

// The drawn scale the runner takes at its spawn.
constexpr double kSpawnXScale = 1;
constexpr double kSpawnYScale = 50;

// The menu music, the vault music and every level track.
void silenceMenuAndTracks(eng::World& w) {
    w.stopSound(kMenu_SC);
    w.stopSound(kVAULT);
    for (int n = kFirstTrack; n <= kLastTrack; ++n) w.stopSound(n);
}

// The other modes whose height the runner follows, later ones overriding.
const NamedType kHeightModes[] = {NamedType{"P_NAVE_NORMAL"},  NamedType{"P_GRAVITY_NORMAL"},
                                  NamedType{"P_UFO_NORMAL"},   NamedType{"P_WAVE_NORMAL"},
                                  NamedType{"P_ROBOT_NORMAL"}, NamedType{"P_SPIDER_NORMAL"}};
const NamedType kCube{"P_BALL_NORMAL"};
const NamedType kSwing{"P_SWING_NORMAL"};
const NamedType kVoider{"P_VOIDER_NORMAL"};

}  // namespace

void object294::describe(eng::TypeBuilder<object294>& t) { t.name("object294").visible(false); }

void object294::onCreate() {
    eng::World& w = world();
    const GameState& s = gs(w);
    if (s.ya[0] == static_cast<int>(Spawn::Waiting)) {
        silenceMenuAndTracks(w);
        alarm[kSpawnTimer] = kWaitSteps;
        w.destroyAll<CONTROL_ROOM>();
        w.destroyAll<O_MUSICA_KALVORIN>();
    } else if (s.ya[0] == static_cast<int>(Spawn::Running)) {
        spawn();
    }
}

void object294::onAlarm(int n) {
    if (n != kSpawnTimer) return;
    // The state changes before spawn(), so the next onStep takes the running branch; an onCreate
    // that already finds 1 spawns without the wait.
    gs(*this).ya = static_cast<int>(Spawn::Running);
    spawn();
}

void object294::spawn() {
    eng::World& w = world();
    createNamed(w, "P_BALL_NORMAL", x, y);
    w.create<CONTROL_ROOM>(x, y);
    w.create<O_MUSICA_KALVORIN>(x, y);
    w.create<O_BARRA_UNI>(x, y);
    xscale = kSpawnXScale;
    yscale = kSpawnYScale;
    const GameState& s = gs(w);
    if (s.juego[0] == static_cast<int>(PlayStyle::Level) || s.juego[0] == static_cast<int>(PlayStyle::ThreeD)) {
        w.create<O_VIEW_1>(x + kAnchorLead, y);
    }
}

void object294::onStep() {
    eng::World& w = world();
    const GameState& s = gs(w);
    if (s.ya[0] == static_cast<int>(Spawn::Waiting)) {
        // Repeated on each waiting step, so a track started after onCreate is stopped as well.
        silenceMenuAndTracks(w);
        return;
    }
    if (!(s.ya[0] == static_cast<int>(Spawn::Running))) return;

    spawnViewSquares(w);
    cullAroundView(w, *this);

    if (eng::Instance* cube = findNamed(w, kCube)) {
        y = cube->y;
    } else {
        // The loop has no break: with P_NAVE_NORMAL and P_WAVE_NORMAL both found, the wave's y
        // stays because it comes later in the list. A swing then overrides that, and a voider
        // counts only without a swing.
        for (const NamedType& mode : kHeightModes) {
            if (eng::Instance* m = findNamed(w, mode)) y = m->y;
        }
        if (eng::Instance* swing = findNamed(w, kSwing)) {
            y = swing->y;
        } else if (eng::Instance* voider = findNamed(w, kVoider)) {
            y = voider->y;
        }
    }

    // Without a speed value the runner keeps the speed it had.
    if (auto v = signedRunSpeed(s)) setHspeed(*v);
}

void cullAroundView(eng::World& w, const eng::Instance& runner) {
    const eng::View& v = w.view();
    const double left = v.x, top = v.y, right = v.x + v.w, bottom = v.y + v.h;
    const double roomW = w.roomWidth(), roomH = w.roomHeight();
    std::vector<eng::World::Region> bands;
    if (left > 0) bands.push_back({0, 0, left, roomH});
    // With v.x = 200 and v.w = 1000, right is 1200, and the window below, 1200 wide from 200,
    // reaches 1400: the first 200 pixels of this band become active again.
    bands.push_back({right, 0, roomW, roomH});
    // Width and height are the right and bottom edges' coordinates, so the
    // window reaches past the view by its own left and top offsets.
    w.cullRegions(bands, &runner, {left, top, right, bottom});
}

}  // namespace game
