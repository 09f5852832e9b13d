// The garage grid's shared facts: the slot position table, the pages of each
// tab, and what slot n of a tab's page pictures and equips. The slots, the
// selection frame and the page arrows all read them here.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/value.h"
#include "icons/icon_choices.h"

namespace game {

inline constexpr int kGridColumns = 12;
inline constexpr int kGridSlots = 36;

// Where slot n stands (and the frame that marks it): one x per column, one y
// per row. The columns step 102 px twice, then 101.
inline constexpr std::array<double, kGridColumns> kSlotX{402,  504,  606,  707,  808,  909,
                                                         1010, 1111, 1212, 1313, 1414, 1515};
inline constexpr std::array<double, 3> kSlotY{566, 668, 770};
// Where the frame waits while no slot is selected: outside the room.
inline constexpr double kParkedX = -5000, kParkedY = -5000;

struct SlotPoint {
    double x, y;
};
inline constexpr SlotPoint slotPoint(int n) { return {kSlotX[n % kGridColumns], kSlotY[n / kGridColumns]}; }

// The icon pages of a tab: cube 4, ship and ball 2, the rest 1.
int iconPages(IconCategory c);

// What a slot shows on a tab's page: a frame of that page's grid sheet, or,
// past the page's last picture, nothing.
struct SlotPicture {
    std::string_view sheet;  // empty: the slot is empty
    int frame = 0;
};
// Nothing for a page the tab does not have.
std::optional<SlotPicture> slotPicture(IconCategory c, int page, int n);

// The value slot n of a page writes into the tab's icon choice, before the
// check that a reader draws it.
int slotValue(IconCategory c, int page, int n);

}  // namespace game
