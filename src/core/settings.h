// Build settings the game reads but never decides itself: the ad-unit
// identifier and the addresses behind the link and credits buttons.
//
// Each has a neutral default of the project's own and may be overridden by an
// environment variable, read once before the first world is built, so a step
// never reads the outside world.
#pragma once

#include <string>
#include <string_view>

namespace game {

// Which page a link or credits button opens.
enum class Link {
    FreeStuff,
    Rates,
    MoreGames,
    VideoChannel,
    SocialPage,
    Microblog,
    LiveStream,
    Trends,
    CreditFirst,
    CreditSecond,
    CreditThird,
    ZenvarChannel,  // the Zenvar browser's two link buttons
    Count
};

struct Settings {
    std::string adUnitId;  // empty: the advert layer runs with no unit
    std::string links[static_cast<int>(Link::Count)];

    const std::string& link(Link l) const { return links[static_cast<int>(l)]; }
};

// Defaults overridden by KALVORIN_AD_UNIT and KALVORIN_LINK_<NAME>.
Settings loadSettings();

// The settings of this process, loaded on first use.
const Settings& settings();

// The environment variable that overrides a link, e.g. KALVORIN_LINK_TRENDS.
std::string linkVariable(Link l);

}  // namespace game
