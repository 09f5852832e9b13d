/*
 * Applies the duck, echo and reverb by walking a buffer frame by frame. duck changes its bus in
 * place, while the other two read a send and add only their wet signal to out, which must have at
 * least as many frames as the send. Delay lines live for one call, so each starts silent and the
 * tail ends with the send's last frame.
 */
#include "effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace audio {

void duck(StereoBuffer& bus, const std::vector<double>& kickTimes, double depth, double recover) {
    if (depth <= 0.0 || kickTimes.empty()) return;
    std::vector<double> kicks = kickTimes;
    // The loop moves through the kicks once, so they have to be in time order.
    std::sort(kicks.begin(), kicks.end());
    std::size_t next = 0;
    // Far enough back that frames before the first kick get x = 1 and so a gain of 1.
    double lastKick = -1e9;
    for (std::size_t n = 0; n < bus.frames(); ++n) {
        const double t = static_cast<double>(n) / bus.fs;
        while (next < kicks.size() && kicks[next] <= t) lastKick = kicks[next++];
        const double since = t - lastKick;
        // A 3 ms slope into the duck keeps the kick's own click out of the bass.
        const double into = std::min(1.0, since / 0.003);
        const double x = std::min(1.0, since / recover);
        // With depth 0.6 and recover 0.2, at 0.1 s after a kick x is 0.5 and the gain is 1 - 0.6 *
        // 0.25 = 0.85.
        const double gain = 1.0 - depth * into * (1.0 - x) * (1.0 - x);
        bus.left[n] *= static_cast<float>(gain);
        bus.right[n] *= static_cast<float>(gain);
    }
}

void pingPongDelay(const StereoBuffer& send, double seconds, double feedback, StereoBuffer& out) {
    // At least one frame, or the modulo below would divide by zero.
    const auto length = static_cast<std::size_t>(std::max(1.0, seconds * send.fs));
    std::vector<float> lineL(length, 0.0f), lineR(length, 0.0f);
    float toneL = 0.0f, toneR = 0.0f;
    const auto fb = static_cast<float>(feedback);
    std::size_t pos = 0;
    for (std::size_t n = 0; n < send.frames(); ++n) {
        const float outL = lineL[pos];
        const float outR = lineR[pos];
        toneL += 0.35f * (outL - toneL);
        toneR += 0.35f * (outR - toneR);
        // Crossed feedback: each repeat bounces to the other side.
        const float mono = 0.5f * (send.left[n] + send.right[n]);
        // The send enters the left line only, so an impulse sounds left after one delay, right
        // after two, scaled by feedback, then left again after three.
        lineL[pos] = mono + toneR * fb;
        lineR[pos] = toneL * fb;
        out.left[n] += outL;
        out.right[n] += outR;
        pos = (pos + 1) % length;
    }
}

namespace {

class Comb {
public:
    explicit Comb(std::size_t length) : line_(length, 0.0f) {}
    float process(float in, float feedback, float damp) {
        const float y = line_[pos_];
        // Low-passes what goes back into the line, so high frequencies die sooner than low ones.
        store_ = y * (1.0f - damp) + store_ * damp;
        line_[pos_] = in + store_ * feedback;
        pos_ = (pos_ + 1) % line_.size();
        return y;
    }

private:
    std::vector<float> line_;
    float store_ = 0.0f;
    std::size_t pos_ = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : line_(length, 0.0f) {}
    float process(float in) {
        const float buffered = line_[pos_];
        line_[pos_] = in + buffered * 0.5f;
        pos_ = (pos_ + 1) % line_.size();
        return buffered - in;
    }

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
};

}  // namespace

void reverb(const StereoBuffer& send, double size, StereoBuffer& out) {
    // Delay lengths tuned at 44.1 kHz; the right side is offset for width.
    constexpr std::array<int, 4> kCombs{1116, 1277, 1422, 1557};
    constexpr std::array<int, 2> kAllPasses{556, 341};
    constexpr int kSpread = 23;
    const double scale = send.fs / 44100.0;
    // At 32000 Hz the first comb's 1116 becomes 809 frames and its right partner's 1139 becomes
    // 826.
    auto len = [scale](int n) { return static_cast<std::size_t>(std::max(1.0, n * scale)); };
    std::vector<Comb> combsL, combsR;
    std::vector<AllPass> passL, passR;
    for (int c : kCombs) {
        combsL.emplace_back(len(c));
        combsR.emplace_back(len(c + kSpread));
    }
    for (int a : kAllPasses) {
        passL.emplace_back(len(a));
        passR.emplace_back(len(a + kSpread));
    }
    // Stays between 0.7 and 0.98 whatever size is passed; at 1 or more the combs would not die
    // away.
    const auto feedback = static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0));
    constexpr float kDamp = 0.3f;
    for (std::size_t n = 0; n < send.frames(); ++n) {
        const float in = 0.5f * (send.left[n] + send.right[n]) * 0.15f;
        float l = 0.0f, r = 0.0f;
        for (std::size_t c = 0; c < combsL.size(); ++c) {
            l += combsL[c].process(in, feedback, kDamp);
            r += combsR[c].process(in, feedback, kDamp);
        }
        for (std::size_t a = 0; a < passL.size(); ++a) {
            l = passL[a].process(l);
            r = passR[a].process(r);
        }
        out.left[n] += l;
        out.right[n] += r;
    }
}

}  // namespace audio
