// The window's answer to the game's requests: sound through the mixer, links,
// fullscreen, the cursor, message boxes and adverts.
#pragma once

#include <SDL.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/services.h"
#include "platform/ad_service.h"
#include "platform/sound_player.h"

namespace platform {

class SdlBackend : public eng::Backend {
public:
    // Does not own window.
    SdlBackend(SDL_Window* window, std::shared_ptr<const eng::GameDefinition> def, bool mute);
    ~SdlBackend() override;

    void playSound(int number, bool loop) override;
    void stopSound(int number) override;
    void stopAllSounds() override;
    void pauseAllSounds() override;
    void resumeAllSounds() override;
    void adInit(const std::string& unitId) override;
    void adLoad() override;
    void adShow() override;
    void openUrl(const std::string& url) override;
    void setFullscreen(bool on) override;
    void showCursor(bool shown) override;
    void messageBox(const std::string& text) override;

    const AdService& ads() const { return ads_; }

private:
    SDL_Window* window_;
    SoundPlayer sounds_;
    AdService ads_;
    std::vector<std::thread> boxes_;  // open message boxes
};

}  // namespace platform
