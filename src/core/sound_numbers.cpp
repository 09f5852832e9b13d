// Stops by number and the level track table.
#include "core/sound_numbers.h"

#include "engine/world.h"

namespace game {

void stopIfPlaying(eng::World& w, int n) {
    if (w.isSoundPlaying(n)) w.stopSound(n);
}

void stopTracks(eng::World& w, int last) {
    // A last below kFirstTrack stops nothing; kLastVaultListTrack ends the loop at 11 and leaves
    // 12 and 13 playing.
    for (int n = kFirstTrack; n <= last; ++n) stopIfPlaying(w, n);
}

void stopEverySound(eng::World& w, int last) {
    stopIfPlaying(w, kMenu_SC);
    stopIfPlaying(w, kVAULT);
    stopIfPlaying(w, kSOUND_MUERTE);
    stopIfPlaying(w, kPRACTICE);
    stopTracks(w, last);
}

int trackFor(const eng::Value& musicakalvorin) {
    // The index is the value itself: 1 to 9 give sounds 5 to 13, while 10 gives 2, outside the
    // track range.
    static constexpr std::array<int, 11> kTrackTable{-1,          kCancion_01, kCancion_02,  kCancion_03,
                                                     kCancion_04, kCancion_05, kCancion_06,  kCancion_07,
                                                     ksound14,    kCancion_09, kSOUND_MUERTE};
    // Slot 0 is padding. Comparing instead of indexing sends an unmatched value to the -1 below.
    for (int v = 1; v < static_cast<int>(kTrackTable.size()); ++v) {
        if (musicakalvorin == v) return kTrackTable[static_cast<std::size_t>(v)];
    }
    return -1;
}

}  // namespace game
