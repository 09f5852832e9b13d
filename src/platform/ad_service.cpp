// The advert layer.
#include "platform/ad_service.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/file_read.h"

namespace platform {

namespace {

// A settings file is a few short lines; anything larger is not one.
constexpr std::size_t kMaxSettingsBytes = 64u << 10;

// Carriage returns count as blanks, so a file with CRLF line ends reads the same. A text of blanks
// alone gives an empty string.
std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t\r") - b + 1));
}

}  // namespace

std::string AdService::configuredUnitId() {
    // A variable that is set wins even when it is blank: the result is then empty and the settings
    // file is not read.
    if (const char* env = std::getenv("KALVORIN_AD_UNIT")) return trim(env);
    std::string dir;
    // An empty variable counts as unset here, and the search moves on to HOME.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        dir = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = std::string(home) + "/.config";
    else
        return {};
    const std::string path = dir + "/kalvorin/settings.conf";
    const eng::FileText file = eng::readRegularFile(path, kMaxSettingsBytes);
    if (file.status == eng::FileText::Status::Read) return unitIdFromSettings(file.text);
    // Having no settings file is normal and stays silent; other failures are reported, yet still
    // end in an empty identifier.
    if (file.status != eng::FileText::Status::Missing)
        std::fprintf(stderr, "kalvorin: settings file %s not read: %s\n", path.c_str(), file.why.c_str());
    return {};
}

std::string AdService::unitIdFromSettings(std::string_view text) {
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // On a last line without a newline the clamp stops at the end of the text, which empties
        // it and ends the loop.
        text.remove_prefix(std::min(end + 1, text.size()));
        const auto eq = line.find('=');
        // The first matching line wins, and only its first equals sign splits it: "ad-unit = a=b"
        // gives "a=b".
        if (eq != std::string_view::npos && trim(line.substr(0, eq)) == "ad-unit") return trim(line.substr(eq + 1));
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
