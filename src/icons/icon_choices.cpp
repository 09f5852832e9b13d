/*
 * Turns loosely typed game values into checked icon numbers and categories. Both drawnIcon and
 * categoryOfTab go through wholeNumberIn, so text, fractions and out-of-range numbers are refused
 * by one test, while iconChoice maps a category to the global that stores its choice.
 */
#include "icons/icon_choices.h"

#include <cmath>

namespace game {

std::optional<int> wholeNumberIn(const eng::Value& v, int lo, int hi) {
    if (!v.isReal() || !std::isfinite(v.real())) return std::nullopt;
    const double r = std::round(v.real());
    // The range test uses the rounded value, so a number a hair off a bound still counts as that
    // bound.
    if (!(v == r) || r < lo || r > hi) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<int> drawnIcon(IconCategory c, const eng::Value& choice) {
    const IconRange& r = kDrawnIcons[static_cast<std::size_t>(c)];
    return wholeNumberIn(choice, r.first, r.last);
}

std::optional<IconCategory> categoryOfTab(const eng::Value& tab) {
    // Tab 1 gives 0, Cube; tab 10 gives 9, Death.
    if (auto t = wholeNumberIn(tab, 1, kIconCategories)) return static_cast<IconCategory>(*t - 1);
    return std::nullopt;
}

eng::ValueArray& iconChoice(GameState& s, IconCategory c) {
    switch (c) {
        case IconCategory::Cube:
            return s.cuadrado;
        case IconCategory::Ship:
            return s.navesp;
        case IconCategory::Ball:
            return s.bolitag;
        case IconCategory::Ufo:
            return s.ufitocx;
        case IconCategory::Wave:
            return s.wavexd;
        case IconCategory::Robot:
            return s.robotico;
        case IconCategory::Spider:
            return s.spidersxd;
        case IconCategory::Swing:
            return s.swingsxd;
        case IconCategory::Voider:
            return s.voider;
        case IconCategory::Death:
            // Death shares the final return, so a reference comes back even for an enum value
            // outside the list.
            break;
    }
    return s.deathxd;
}

}  // namespace game
