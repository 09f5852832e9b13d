// Reads the build settings from their defaults and the environment.
#include "core/settings.h"

#include <cstdlib>

namespace game {

namespace {

// One row ties a link to its variable suffix and default address. Rows must stand in the order of
// Link, because linkVariable indexes the table by enum value.
struct LinkDefault {
    Link link;
    const char* variable;  // suffix of KALVORIN_LINK_
    const char* address;
};

// Placeholder pages of the project itself; never a real account.
constexpr LinkDefault kLinkDefaults[] = {
    {Link::FreeStuff, "FREE_STUFF", "https://example.org/kalvorin/free-stuff"},
    {Link::Rates, "RATES", "https://example.org/kalvorin/rate"},
    {Link::MoreGames, "MORE_GAMES", "https://example.org/kalvorin/more-games"},
    {Link::VideoChannel, "VIDEO", "https://example.org/kalvorin/videos"},
    {Link::SocialPage, "SOCIAL", "https://example.org/kalvorin/community"},
    {Link::Microblog, "MICROBLOG", "https://example.org/kalvorin/news"},
    {Link::LiveStream, "STREAM", "https://example.org/kalvorin/live"},
    {Link::Trends, "TRENDS", "https://example.org/kalvorin/trends"},
    {Link::CreditFirst, "CREDIT_1", "https://example.org/kalvorin/credits#1"},
    {Link::CreditSecond, "CREDIT_2", "https://example.org/kalvorin/credits#2"},
    {Link::CreditThird, "CREDIT_3", "https://example.org/kalvorin/credits#3"},
    {Link::ZenvarChannel, "ZENVAR_CHANNEL", "https://example.org/kalvorin/zenvar-channel"},
};
// Checks the number of rows only. Two swapped rows still compile, and each of those links would
// then read the other's variable.
static_assert(std::size(kLinkDefaults) == static_cast<std::size_t>(Link::Count));

// Only an unset variable selects the fallback; one set to an empty string yields an empty string.
std::string fromEnvironment(const std::string& name, const char* fallback) {
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string(fallback);
}

}  // namespace

// Accepts real links only: Link::Count would index one past the last row.
std::string linkVariable(Link l) { return std::string("KALVORIN_LINK_") + kLinkDefaults[static_cast<int>(l)].variable; }

Settings loadSettings() {
    Settings s;
    s.adUnitId = fromEnvironment("KALVORIN_AD_UNIT", "");
    for (const LinkDefault& d : kLinkDefaults) {
        // Stored by the row's own link, not by its position in the table.
        s.links[static_cast<int>(d.link)] = fromEnvironment(linkVariable(d.link), d.address);
    }
    return s;
}

const Settings& settings() {
    // Initialised by the first call and kept until exit, so later changes to the environment are
    // not seen.
    static const Settings s = loadSettings();
    return s;
}

}  // namespace game
