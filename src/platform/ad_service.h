// Interstitial adverts. No advertising network is reachable from this game,
// so this is a small layer of our own with the calls a network would offer:
// it keeps what was asked and shows nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AdService {
public:
    // The ad-unit identifier setting: the environment variable
    // KALVORIN_AD_UNIT, else the line "ad-unit = ID" of
    // $XDG_CONFIG_HOME/kalvorin/settings.conf (~/.config when unset), else "".
    static std::string configuredUnitId();
    // The "ad-unit = ID" line of a settings file's text, else "".
    static std::string unitIdFromSettings(std::string_view text);

    void init(const std::string& unitId);
    void load();
    void show();

    const std::string& unitId() const { return unitId_; }
    bool initialised() const { return initialised_; }
    // Every call in order ("init", "load", "show"), for tests and debugging.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::string unitId_;
    bool initialised_ = false;
    std::vector<std::string> calls_;
};

}  // namespace platform
