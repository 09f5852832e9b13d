// Stops by number and the level track table.
#include "core/sound_numbers.h"

#include "engine/world.h"

namespace game {

void stopTracks(eng::World& w, int last) {
    for (int n = kFirstTrack; n <= last; ++n) w.stopSound(n);
}

void stopEverySound(eng::World& w, int last) {
    w.stopSound(kMenu_SC);
    w.stopSound(kVAULT);
    w.stopSound(kSOUND_MUERTE);
    w.stopSound(kPRACTICE);
    stopTracks(w, last);
}

int trackFor(const eng::Value& musicakalvorin) {
    static constexpr std::array<int, 11> kTrackTable{
        -1, kCancion_01, kCancion_02, kCancion_03, kCancion_04, kCancion_05,
        kCancion_06, kCancion_07, ksound14, kCancion_09, kSOUND_MUERTE};
    for (int v = 1; v < static_cast<int>(kTrackTable.size()); ++v) {
        if (musicakalvorin == v) return kTrackTable[static_cast<std::size_t>(v)];
    }
    return -1;
}

}  // namespace game
