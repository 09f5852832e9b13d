// The world's sound model: which sounds it believes are playing, so game code
// can ask without the platform (headless runs and snapshots answer the same).
// Every call is logged with its step and forwarded to the backend.
#include <algorithm>
#include <cmath>

#include "engine/world_internal.h"

namespace eng {

namespace {

// Steps a sound of that many seconds plays for at 60 steps per second.
std::int64_t stepsOf(double seconds) { return static_cast<std::int64_t>(std::ceil(seconds * 60.0)); }

}  // namespace

void World::playSound(int n) {
    auto& m = *impl_;
    m.logRequest(RequestKind::SoundPlay, n);
    const SoundInfo* info = m.def->sound(n);
    std::erase_if(m.sounds, [&](const PlayingSound& s) { return s.number == n && !s.loop; });
    m.sounds.push_back(PlayingSound{n, false, m.step + (info ? stepsOf(info->seconds) : 0)});
    if (m.backend) m.backend->playSound(n, false);
}

void World::loopSound(int n) {
    auto& m = *impl_;
    m.logRequest(RequestKind::SoundLoop, n);
    std::erase_if(m.sounds, [&](const PlayingSound& s) { return s.number == n; });
    m.sounds.push_back(PlayingSound{n, true, 0});
    if (m.backend) m.backend->playSound(n, true);
}

void World::stopSound(int n) {
    auto& m = *impl_;
    m.logRequest(RequestKind::SoundStop, n);
    std::erase_if(m.sounds, [&](const PlayingSound& s) { return s.number == n; });
    if (m.backend) m.backend->stopSound(n);
}

void World::stopAllSounds() {
    impl_->logRequest(RequestKind::SoundStopAll);
    impl_->sounds.clear();
    if (impl_->backend) impl_->backend->stopAllSounds();
}

void World::pauseAllSounds() {
    impl_->logRequest(RequestKind::SoundPauseAll);
    for (PlayingSound& s : impl_->sounds) s.paused = true;
    if (impl_->backend) impl_->backend->pauseAllSounds();
}

void World::resumeAllSounds() {
    impl_->logRequest(RequestKind::SoundResumeAll);
    for (PlayingSound& s : impl_->sounds) s.paused = false;
    if (impl_->backend) impl_->backend->resumeAllSounds();
}

bool World::isSoundPlaying(int n) const {
    for (const PlayingSound& s : impl_->sounds)
        if (s.number == n) return true;
    return false;
}

void World::Impl::advanceSounds() {
    // A sound that has run its length stops; a paused one waits.
    for (PlayingSound& s : sounds)
        if (s.paused && !s.loop) ++s.endStep;
    std::erase_if(sounds, [&](const PlayingSound& s) { return !s.loop && s.endStep < step; });
}

}  // namespace eng
