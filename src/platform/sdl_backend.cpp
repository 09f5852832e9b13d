// The SDL window backend.
#include "platform/sdl_backend.h"

#include <cstdio>

namespace platform {

SdlBackend::SdlBackend(SDL_Window* window, std::shared_ptr<const eng::GameDefinition> def, bool mute)
    : window_(window), sounds_(std::move(def), mute) {}

SdlBackend::~SdlBackend() {
    // A box still open when the game ends goes with the process.
    for (auto& t : boxes_) t.detach();
}

void SdlBackend::playSound(int number, bool loop) { sounds_.play(number, loop); }
void SdlBackend::stopSound(int number) { sounds_.stop(number); }
void SdlBackend::stopAllSounds() { sounds_.stopAll(); }
void SdlBackend::pauseAllSounds() { sounds_.pauseAll(); }
void SdlBackend::resumeAllSounds() { sounds_.resumeAll(); }

void SdlBackend::adInit(const std::string& unitId) {
    // The game may leave the identifier to the player's setting.
    ads_.init(unitId.empty() ? AdService::configuredUnitId() : unitId);
}
void SdlBackend::adLoad() { ads_.load(); }
void SdlBackend::adShow() { ads_.show(); }

void SdlBackend::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        std::fprintf(stderr, "kalvorin: cannot open %s: %s\n", url.c_str(), SDL_GetError());
}

void SdlBackend::setFullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void SdlBackend::showCursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void SdlBackend::messageBox(const std::string& text) {
    std::fprintf(stderr, "kalvorin: %s\n", text.c_str());
    // On its own thread without a parent window, so the game loop runs on
    // while the box is open.
    boxes_.emplace_back(
        [text] { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Kalvorin", text.c_str(), nullptr); });
}

}  // namespace platform
