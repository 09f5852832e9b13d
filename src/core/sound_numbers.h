// The game's sound numbers. Every stop and every is-playing test addresses a
// sound by number; only starting a sound names it.
#pragma once

#include <array>

#include "engine/value.h"

namespace eng {
class World;
}

namespace game {

enum SoundNumber : int {
    kMenu_SC = 0,
    kVAULT = 1,
    kSOUND_MUERTE = 2,
    // 3 is no sound.
    kPRACTICE = 4,
    kCancion_01 = 5,
    kCancion_02 = 6,
    kCancion_03 = 7,
    kCancion_04 = 8,
    kCancion_05 = 9,
    kCancion_06 = 10,
    kCancion_07 = 11,
    ksound14 = 12,
    kCancion_09 = 13,
};

inline constexpr int kFirstTrack = kCancion_01;
inline constexpr int kLastTrack = kCancion_09;
// The vault music's lists leave out the last two tracks.
inline constexpr int kLastVaultListTrack = kCancion_07;

// Stops sound n if it plays. The music objects stop their lists every step;
// stopping a silent sound changes nothing, and skipping it keeps the request
// log from growing by a dozen entries a step while a menu is open.
void stopIfPlaying(eng::World& w, int n);

// Stops sounds kFirstTrack..last (those that play).
void stopTracks(eng::World& w, int last = kLastTrack);
// Stops every sound that plays: 0, 1, 2, 4 and every track up to last.
void stopEverySound(eng::World& w, int last = kLastTrack);

// The track of the level music for a value of `musicakalvorin`; -1 for none.
int trackFor(const eng::Value& musicakalvorin);

}  // namespace game
