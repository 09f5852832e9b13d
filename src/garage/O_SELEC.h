// The ten tab buttons, `O_SELEC_CUBES` (tab 1) to `O_SELEC_MUERTES` (tab 10),
// each its own object type with its own sprite; the rule is their parent's.
#pragma once

#include <array>

#include "garage/GarageTab.h"

namespace game {

struct TabNames {
    const char* type;
    const char* sprite;
};
inline constexpr std::array<TabNames, 10> kTabNames{{
    {"O_SELEC_CUBES", "I_CUBO_S"},
    {"O_SELEC_NAVES", "I_NAVE_S"},
    {"O_SELEC_BOLAS", "I_BALL_S"},
    {"O_SELEC_UFO", "I_UFO_S"},
    {"O_SELEC_WAVE", "I_WAVE_S"},
    {"O_SELEC_ROBOT", "I_ROBOT_S"},
    {"O_SELEC_SPIDER", "I_SPIDER_S"},
    {"O_SELEC_SWING", "I_SWING_S"},
    {"O_SELEC_PARTY_XD", "I_PARTICULAS_S"},
    {"O_SELEC_MUERTES", "I_MUERTES_S"},
}};

template <int Tab>
class O_SELEC : public GameObject<O_SELEC<Tab>, GarageTab> {
public:
    O_SELEC() { this->tab = Tab; }
    static void describe(eng::TypeBuilder<O_SELEC>& t) {
        const TabNames& n = kTabNames[Tab - 1];
        t.name(n.type).sprite(n.sprite).mask(n.sprite);
    }
};

using O_SELEC_CUBES = O_SELEC<1>;
using O_SELEC_NAVES = O_SELEC<2>;
using O_SELEC_BOLAS = O_SELEC<3>;
using O_SELEC_UFO = O_SELEC<4>;
using O_SELEC_WAVE = O_SELEC<5>;
using O_SELEC_ROBOT = O_SELEC<6>;
using O_SELEC_SPIDER = O_SELEC<7>;
using O_SELEC_SWING = O_SELEC<8>;
using O_SELEC_PARTY_XD = O_SELEC<9>;
using O_SELEC_MUERTES = O_SELEC<10>;

}  // namespace game
