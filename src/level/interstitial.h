// The interstitial advert the death, completion and pause objects ask for.
#pragma once

namespace eng {
class World;
}

namespace game {

// Marks that an interstitial is on its way (`interLoading` 1), then loads it
// and at once shows it.
void requestInterstitial(eng::World& w);

}  // namespace game
