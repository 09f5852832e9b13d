// The advert layer.
#include "platform/ad_service.h"

#include <cstdlib>
#include <fstream>

namespace platform {

namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

std::string AdService::configuredUnitId() {
    if (const char* env = std::getenv("KALVORIN_AD_UNIT")) return trim(env);
    std::string dir;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        dir = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = std::string(home) + "/.config";
    else
        return {};
    std::ifstream in(dir + "/kalvorin/settings.conf");
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq != std::string::npos && trim(line.substr(0, eq)) == "ad-unit") return trim(line.substr(eq + 1));
    }
    return {};
}

void AdService::init(const std::string& unitId) {
    unitId_ = unitId;
    initialised_ = true;
    calls_.push_back("init");
}

void AdService::load() {
    // Nothing to fetch: with or without an identifier no advert ever arrives.
    calls_.push_back("load");
}

void AdService::show() { calls_.push_back("show"); }

}  // namespace platform
