// The rule of the 24 colour swatches: drawn at 1.63 times their size, each
// shows its colour of the current colour page, and a release sets colour 1
// (first row) or colour 2 (second row) to that colour's index.
#pragma once

#include <array>
#include <cstdint>

#include "core/game_object.h"
#include "icons/icon_palette.h"

namespace game {

// What the swatches show: the icon palette, but for index 6, whose swatch
// shows a darker purple than the tint it gives.
inline constexpr std::array<std::uint32_t, 48> kSwatchColours = [] {
    std::array<std::uint32_t, 48> t = kIconPalette;
    t[6] = 6553700;
    return t;
}();

// The colour page 1..4 as a whole number; nothing for a page out of range.
std::optional<int> colourPage(const GameState& s);

// After a load: a colour page other than 1 to 4 would lock the colours for
// good (no arrow brings it back), so it becomes 1.
void keepColourPageInRange(GameState& s);

class ColourSwatch : public GameObject<ColourSwatch> {
public:
    static void describe(eng::TypeBuilder<ColourSwatch>& t) { t.name("ColourSwatch"); }
    void onStep() override;
    void onMouseReleased() override;

    int row = 1;     // 1 sets colour 1, 2 colour 2
    int column = 0;  // 0..11
};

}  // namespace game
