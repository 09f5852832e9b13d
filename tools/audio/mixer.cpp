/*
 * Renders a song down to one levelled stereo buffer. renderSong has sequence fill the buses,
 * mixBuses ducks and sums them with echoes and reverb, and the result is then either cut to its
 * loop or faded out before master sets its level. Mastering comes last because its gain depends on
 * the RMS of exactly the frames that are kept.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>

#include "effects.h"
#include "sequencer.h"

namespace audio {

namespace {

// Adds on top of what `to` already holds and stops at the shorter buffer, so several sources can
// be layered in turn.
void addScaled(const StereoBuffer& from, double gain, StereoBuffer& to) {
    const auto g = static_cast<float>(gain);
    for (std::size_t n = 0; n < to.frames() && n < from.frames(); ++n) {
        to.left[n] += from.left[n] * g;
        to.right[n] += from.right[n] * g;
    }
}

}  // namespace

void blockDc(StereoBuffer& b) {
    // The pole sits just inside 1: at 44100 Hz r is about 0.99715. A constant input cancels in
    // x[n] - x[n-1], and what is left of it decays by r each frame.
    const double r = 1.0 - 2.0 * kPi * 20.0 / b.fs;
    double xl = 0, yl = 0, xr = 0, yr = 0;
    for (std::size_t n = 0; n < b.frames(); ++n) {
        yl = b.left[n] - xl + r * yl;
        // The raw input has to be kept before the output overwrites it below, since the next frame
        // subtracts it.
        xl = b.left[n];
        yr = b.right[n] - xr + r * yr;
        xr = b.right[n];
        b.left[n] = static_cast<float>(yl);
        b.right[n] = static_cast<float>(yr);
    }
}

namespace {

StereoBuffer mixBuses(Buses& b, const Song& song) {
    const Mix& m = song.mix;
    const double beat = 60.0 / song.bpm;
    // Kick-triggered ducking: half a beat to recover rides the groove at any tempo.
    for (StereoBuffer* bus : {&b.bass, &b.pad, &b.arp}) duck(*bus, b.kickTimes, m.sidechain, beat * 0.5);

    // The ducking above changed the buses themselves, so the dry sum and both effect sends carry
    // the same pumping.
    StereoBuffer out(b.drums.frames(), b.drums.fs);
    addScaled(b.drums, m.drums, out);
    addScaled(b.snares, m.drums, out);
    addScaled(b.fx, 0.8, out);
    addScaled(b.bass, m.bass, out);
    addScaled(b.pad, m.pad, out);
    addScaled(b.arp, m.arp, out);
    addScaled(b.lead, m.lead, out);
    addScaled(b.counter, m.counter, out);

    // The sends reuse the mix levels, so turning the lead down also turns down its echoes.
    StereoBuffer delaySend(out.frames(), out.fs);
    addScaled(b.lead, m.lead, delaySend);
    addScaled(b.arp, m.arp, delaySend);
    StereoBuffer echoes(out.frames(), out.fs);
    pingPongDelay(delaySend, beat * m.delayBeats, m.delayFeedback, echoes);
    addScaled(echoes, m.delay, out);

    StereoBuffer roomSend(out.frames(), out.fs);
    addScaled(b.pad, m.pad, roomSend);
    addScaled(b.lead, m.lead, roomSend);
    addScaled(b.counter, m.counter, roomSend);
    // Snares have their own bus so that they can reach the room while the rest of the drums stay
    // dry.
    addScaled(b.snares, m.drums * 0.6, roomSend);
    addScaled(echoes, m.delay * 0.5, roomSend);
    StereoBuffer room(out.frames(), out.fs);
    reverb(roomSend, 0.6, room);
    addScaled(room, m.reverb, out);
    blockDc(out);
    return out;
}

StereoBuffer slice(const StereoBuffer& from, std::size_t begin, std::size_t end) {
    StereoBuffer out(end - begin, from.fs);
    std::copy(from.left.begin() + static_cast<std::ptrdiff_t>(begin),
              from.left.begin() + static_cast<std::ptrdiff_t>(end), out.left.begin());
    std::copy(from.right.begin() + static_cast<std::ptrdiff_t>(begin),
              from.right.begin() + static_cast<std::ptrdiff_t>(end), out.right.begin());
    return out;
}

void fadeTail(StereoBuffer& b, double seconds) {
    const auto n = std::min(b.frames(), static_cast<std::size_t>(seconds * b.fs));
    for (std::size_t i = 0; i < n; ++i) {
        // Counts back from the end: with n = 4 the last four frames get 0.75, 0.5, 0.25 and 0, so
        // the buffer ends on silence.
        const auto g = static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
        const std::size_t at = b.frames() - 1 - i;
        b.left[at] *= g;
        b.right[at] *= g;
    }
}

}  // namespace

StereoBuffer renderSong(const Song& song, double fs) {
    const double length = song.seconds();
    if (song.loops) {
        // Two passes, keeping the second: it starts with the first pass's tails
        // and echoes, exactly what follows its own end when it repeats.
        const auto loopFrames = static_cast<std::size_t>(std::llround(length * fs));
        // For a 10 s loop at 44100 Hz this is 22.5 s, or 992250 frames, and the slice takes 441000
        // up to 882000. The tail leaves room for the rounding of loopFrames.
        const auto frames = static_cast<std::size_t>((2.0 * length + kTailSeconds) * fs);
        Buses buses = sequence(song, fs, 2, frames);
        StereoBuffer mix = mixBuses(buses, song);
        StereoBuffer loop = slice(mix, loopFrames, 2 * loopFrames);
        master(loop, song.mix.loudness);
        return loop;
    }
    const auto frames = static_cast<std::size_t>((length + kTailSeconds) * fs);
    Buses buses = sequence(song, fs, 1, frames);
    StereoBuffer mix = mixBuses(buses, song);
    // The fade is measured from the end of the ringing tail, not from the last bar: a 4 s fade
    // covers the 2.5 s tail and the last 1.5 s of music.
    fadeTail(mix, std::max(song.fadeOut, 0.4));
    master(mix, song.mix.loudness);
    return mix;
}

void master(StereoBuffer& mix, double loudness) {
    double sum = 0.0;
    for (std::size_t n = 0; n < mix.frames(); ++n)
        sum += static_cast<double>(mix.left[n]) * mix.left[n] + static_cast<double>(mix.right[n]) * mix.right[n];
    const double rms = std::sqrt(sum / std::max<std::size_t>(1, 2 * mix.frames()));
    // An RMS of 0.05 with a loudness of 0.2 gives a gain of 4. The cap of 20 keeps a very quiet
    // mix from being blown up, and near silence passes at gain 1 instead of dividing by almost
    // zero.
    const auto gain = static_cast<float>(rms > 1e-9 ? std::min(loudness / rms, 20.0) : 1.0);
    for (std::size_t n = 0; n < mix.frames(); ++n) {
        mix.left[n] = softClip(mix.left[n] * gain) * kCeiling;
        mix.right[n] = softClip(mix.right[n] * gain) * kCeiling;
    }
}

}  // namespace audio
