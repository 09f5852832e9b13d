// The services the game calls (adverts, links, fullscreen, cursor, message
// box, quit): each logged with its step, then forwarded to the backend; and the
// names of requests as the headless report prints them.
#include "engine/services.h"

#include "engine/world_internal.h"

namespace eng {

// Keeps one log entry per request, stamped with the world's current step, whether or not a backend
// is attached. Fullscreen, cursor and quit also change state held in the world, and the getters
// answer from that state rather than asking the backend. The log entry comes first, so the log
// keeps the order in which the game asked. The text is taken by value and moved into the entry.
void World::Impl::logRequest(RequestKind k, double number, std::string text) {
    log.push_back(Request{step, k, number, std::move(text)});
}

void World::adInit(const std::string& unitId) {
    impl_->logRequest(RequestKind::AdInit, 0, unitId);
    // With no backend the request ends in the log.
    if (impl_->backend) impl_->backend->adInit(unitId);
}
void World::adLoad() {
    impl_->logRequest(RequestKind::AdLoad);
    if (impl_->backend) impl_->backend->adLoad();
}
void World::adShow() {
    impl_->logRequest(RequestKind::AdShow);
    if (impl_->backend) impl_->backend->adShow();
}
void World::openUrl(const std::string& url) {
    impl_->logRequest(RequestKind::OpenUrl, 0, url);
    if (impl_->backend) impl_->backend->openUrl(url);
}
void World::setFullscreen(bool on) {
    // Logged on each call, even when the state does not change, unlike the cursor below.
    impl_->logRequest(RequestKind::Fullscreen, on ? 1 : 0);
    impl_->fullscreen = on;
    if (impl_->backend) impl_->backend->setFullscreen(on);
}
bool World::fullscreen() const { return impl_->fullscreen; }
void World::showCursor(bool shown) {
    // Game code sets the cursor every step; only a change is worth a request.
    if (impl_->cursor == shown) return;
    // Two calls in a row with false leave at most one entry, with number 0.
    impl_->logRequest(RequestKind::Cursor, shown ? 1 : 0);
    impl_->cursor = shown;
    if (impl_->backend) impl_->backend->showCursor(shown);
}

bool World::cursorShown() const { return impl_->cursor; }
void World::messageBox(const std::string& text) {
    impl_->logRequest(RequestKind::MessageBox, 0, text);
    if (impl_->backend) impl_->backend->messageBox(text);
}
void World::quit() {
    impl_->logRequest(RequestKind::Quit);
    // Raises a flag and returns; the backend is not told, and the calling code runs on.
    impl_->quit = true;
}

const char* requestKindName(RequestKind k) {
    // There is no default case, so compilers that check enum switches can warn when a new kind has
    // no name.
    switch (k) {
        case RequestKind::RoomChange:
            return "room-change";
        case RequestKind::RoomUnset:
            return "room-unset";
        case RequestKind::SoundPlay:
            return "sound-play";
        case RequestKind::SoundLoop:
            return "sound-loop";
        case RequestKind::SoundStop:
            return "sound-stop";
        case RequestKind::SoundStopAll:
            return "sound-stop-all";
        case RequestKind::SoundPauseAll:
            return "sound-pause-all";
        case RequestKind::SoundResumeAll:
            return "sound-resume-all";
        case RequestKind::AdInit:
            return "ad-init";
        case RequestKind::AdLoad:
            return "ad-load";
        case RequestKind::AdShow:
            return "ad-show";
        case RequestKind::OpenUrl:
            return "open-url";
        case RequestKind::Fullscreen:
            return "fullscreen";
        case RequestKind::Cursor:
            return "cursor";
        case RequestKind::MessageBox:
            return "message-box";
        case RequestKind::Save:
            return "save";
        case RequestKind::Load:
            return "load";
        case RequestKind::Quit:
            return "quit";
    }
    // Reached for a value that matches no enumerator, such as one cast from an integer. Like the
    // names above it is a string literal, so callers must not free it.
    return "unknown";
}

}  // namespace eng
