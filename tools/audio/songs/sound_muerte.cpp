// The death sound: a bright crack and a falling, crushed tone, over in under
// half a second so the instant restart is never late.
#include "../instruments.h"
#include "../mixer.h"
#include "songs.h"

namespace audio::songs {

StereoBuffer SOUND_MUERTE(double fs) {
    StereoBuffer out(static_cast<std::size_t>(0.5 * fs), fs);
    Kit kit;
    kit.snareNoise = 0.95;
    kit.snareDecay = 0.06;
    kit.snareColour = 5000.0;
    kit.kickHigh = 260.0;
    kit.kickLow = 45.0;
    kit.kickDecay = 0.25;
    kit.kickDrive = 3.0;
    renderDrum(kit, Drum::Kick, 0.0, 1.0, 0.0, 1, out);
    renderDrum(kit, Drum::Snare, 0.0, 1.0, 0.0, 7, out);
    renderDrum(kit, Drum::Crash, 0.0, 0.6, 0.0, 11, out);
    // Falling square arpeggio: the run is over.
    Patch zap;
    zap.wave = Wave::Square;
    zap.pulseWidth = 0.25;
    zap.drive = 2.0;
    zap.amp = {0.001, 0.06, 0.4, 0.04};
    zap.cutoff = 5000.0;
    zap.gain = 0.3;
    const int notes[] = {84, 79, 72, 67, 60};
    for (int i = 0; i < 5; ++i) renderNote(zap, notes[i], 0.02 + i * 0.055, 0.05, 1.0 - i * 0.12, 30u + i, out);
    // Fade the last frames so the clip never ends on a click.
    const std::size_t fade = static_cast<std::size_t>(0.05 * fs);
    for (std::size_t i = 0; i < fade; ++i) {
        const auto g = static_cast<float>(i) / static_cast<float>(fade);
        out.left[out.frames() - 1 - i] *= g;
        out.right[out.frames() - 1 - i] *= g;
    }
    blockDc(out);
    master(out, 0.2);
    return out;
}

}  // namespace audio::songs
